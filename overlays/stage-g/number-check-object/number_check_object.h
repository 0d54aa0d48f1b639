// An object of stage G that idles until code outside it leaves an event code. Code 3 plays its active phase at once;
// code 2 plays it only for the numbers in progress_800BF80B that the number check accepts, which pick the sequence it
// plays and the record that it has made for the number. The active phase waits for its sequence to be taken up, plays
// it, and rests again.
#pragma once

#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-g/objects.h"

namespace stage_g::number_check_object {

struct NumberCheckObject : ClassObject {
    FIELD(u16, number, 0x60)  // the number that the check took; 0xFFFF when it was refused
};

/// NumberCheckObject::state.
enum State : u8 { resting, awaiting_sequence, playing };

/// Actor::event values that the resting state acts on.
inline constexpr u8 event_with_number = 2, event_at_once = 3;

/// Actor::selector: which sequence the active phase plays. The first round, the later rounds, the one of the three
/// numbers that are replaced, the closing round, and from 4 on the sequences of five single numbers.
struct Selector {
    enum : u8 { first_round, later_round, numbers_102_to_104, closing_round, single_number };
};

/// Sequence records in overlay data: the one it rests with, and the one that a known number starts.
inline constexpr Address rest_sequence = 0x8012C278, number_sequence = 0x8012C298;

/// The class's own routines.
inline constexpr Routine set_up_object{0x80121C74}, rest_state{0x80121DA4}, start_sequence{0x80122140},
    play_state{0x80121ED8}, check_number{0x801222DC}, edge_call_on_half_4{0x801221EC}, edge_call_on_half_2{0x80122264};

}  // namespace stage_g::number_check_object
