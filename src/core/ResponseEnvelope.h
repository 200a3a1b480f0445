#pragma once

#include "net/ServerAnswer.h"

class VornixMobileApp;

// The check every answer handler starts with: close the busy indicator, show a refusal, take the key.
namespace ResponseEnvelope {
enum class Key { Take, Keep };

// True for a success answer; an "error" or "warning" is shown in the shared alert and gives false.
bool accept(VornixMobileApp& app, const ServerAnswer& answer, Key key = Key::Take);
}
