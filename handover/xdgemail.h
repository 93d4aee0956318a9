// Opens a new mail in the user's own mail program through xdg-email, where
// no desktop portal takes mail: the card attached.
#pragma once

#include <functional>

class QObject;
struct MailRequest;

// Answers later whether xdg-email handed the mail on. A mail program that
// never answers keeps nothing waiting; `context` going away first drops the
// answer.
void composeWithXdgEmail(const MailRequest &mail, QObject *context, const std::function<void(bool handed)> &done);
