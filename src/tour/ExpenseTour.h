#pragma once

class TourRunner;

// The expense screens: the list with rows and empty, the form for an expense and for mileage with
// each picker open, the attachment list and a picture.
void addExpenseTourSteps(TourRunner& tour);
