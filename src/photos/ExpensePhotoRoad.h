#pragma once

class EmployeeExpensePM;
class PhotoRoad;
class VornixMobileApp;

// Puts the road of a new picture on an expense screen: its add control, its preview state, the
// upload for the selected expense and the answer handed to the screen's bookkeeping.
namespace ExpensePhotoRoad {
PhotoRoad* attach(VornixMobileApp& app, EmployeeExpensePM& screen);
}
