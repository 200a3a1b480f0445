#pragma once

class TourRunner;

// The login view's screens: the form, a form-check message and the forgot-password form.
void addLoginTourSteps(TourRunner& tour);
