#pragma once

#include "net/ServerAnswer.h"

class VornixMobileApp;

// The check every answer handler starts with: close the busy indicator, show a refusal, take the key.
namespace ResponseEnvelope {
enum class Key { Take, Keep };

// True for a success answer; an "error" or "warning" is shown in the shared alert and gives false.
// With Key::Take a success answer without authenticationKey is a bad answer: it goes to the
// application's fault handler like any transport fault and gives false, the key unchanged.
bool accept(VornixMobileApp& app, const ServerAnswer& answer, Key key = Key::Take);
}
