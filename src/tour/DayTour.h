#pragma once

class TourRunner;

// The day screen in each editor state, its pickers and the block-note popup.
void addDayTourSteps(TourRunner& tour);
