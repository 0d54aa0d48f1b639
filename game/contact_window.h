// A contact window whose three terms are read in the order in which they are written.
#pragma once

#include "game/contact.h"

/// The terms of in_contact_window. A braced list evaluates its items left to right, so the difference is read first,
/// then the offset, then the span, whichever compiler builds the body.
struct WindowTerms {
    s32 difference, offset, span;
};
inline bool in_window(WindowTerms terms) { return in_contact_window(terms.difference, terms.offset, terms.span); }
