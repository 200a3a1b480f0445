#pragma once

class VornixMobileApp;

// Gives the view stack the presenter factory of every view that has one.
void registerViews(VornixMobileApp& app);
