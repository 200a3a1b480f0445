#pragma once

class TourRunner;

// Signs in as the demo employee and walks the home in each state, its popups and the views it opens.
void addEmployeeTourSteps(TourRunner& tour);
