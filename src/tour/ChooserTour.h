#pragma once

class TourRunner;

// The notifications view, the assignment list and the creation-kind popup with sample content.
void addChooserTourSteps(TourRunner& tour);
