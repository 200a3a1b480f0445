#pragma once

class TourRunner;

// Opens an expense's attachments and walks the road of a new receipt photo: the source popup,
// the preview before and after a turn, an upload under way, and the picture in the list.
void addPhotoTourSteps(TourRunner& tour);
