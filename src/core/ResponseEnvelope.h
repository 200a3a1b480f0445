#pragma once

#include "net/ServerAnswer.h"

#include <QStringList>

class VornixMobileApp;

// The check every answer handler starts with: close the busy indicator, show a refusal, take the key.
namespace ResponseEnvelope {
enum class Key { Take, Keep };

// True for a success answer; an "error" or "warning" is shown in the shared alert and gives false.
// With Key::Take a success answer without authenticationKey is a bad answer: it goes to the
// application's fault handler like any transport fault and gives false, the key unchanged.
bool accept(VornixMobileApp& app, const ServerAnswer& answer, Key key = Key::Take);

// A well-formed answer of another kind (a web page, another server's document) is no success: it
// goes to the application's fault handler as a bad answer, with what it lacks.
void reportWrongKind(VornixMobileApp& app, const ServerAnswer& answer, const QString& lacking);

// True when the root holds every one of children; otherwise the answer is reported as of the wrong kind.
bool hasChildren(VornixMobileApp& app, const ServerAnswer& answer, const QStringList& children);
}
