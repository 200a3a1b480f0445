#pragma once

class TourRunner;

// Signs in as the demo manager and walks the list, the status filter, the reason popup and each panel of a review.
void addManagerTourSteps(TourRunner& tour);
