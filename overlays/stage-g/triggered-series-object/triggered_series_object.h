// The five-variant object class of stage G whose handlers a trigger arms, its variant chosen by the type byte. Each
// handler waits in state 0 for its trigger (one of them for object_gate_byte at 0), then plays its series of
// sequences, paced by the marker.
#pragma once

#include "game/game.h"
#include "game/stage-g/assets.h"
#include "game/stage-g/objects.h"

namespace stage_g::triggered_series_object {

struct TriggeredSeriesObject : Actor {
    FIELD(u8, set_up_wait_flag, 0x05)  // in lifecycle 0; in lifecycle 1 Actor::state is the handler state
    /// Which handler the variant with two of them runs: 0 the one that arms once object_gate_byte is 0, 1 the
    /// one that the trigger value arms. Each hands the next runs to the other.
    FIELD(u8, handler_selector, 0xBF)
};

enum HandlerSelector : u8 { selector_0, selector_1 };
enum State : u8 { arming, state_1, state_2 };

constexpr u8 trigger_value = 3;  // Actor::flag_byte, written outside the class
constexpr u8 variant_count = 5;

constexpr Routine handler_80120718{0x80120718}, selector_1_handler{0x80120A3C}, handler_80120BE0{0x80120BE0},
    handler_80121268{0x80121268}, selector_0_handler{0x80120848}, handler_80120F70{0x80120F70},
    spawn_placed_object{0x8011FFFC};

/// The spawners of other classes of the stage that the class calls: (parent, type) each, and (parent).
constexpr Routine spawn_hopping_object{0x8011BF84}, spawn_five_part_mover{0x8011B8AC}, spawn_variant_child{0x801150EC};

/// The handlers' tail: a record with its byte +0x01 set makes the two resident calls. Both ways out go on at the
/// caller's block at first + 0x20: RUN(first, first + 0x18, ...).
inline Answer run_tail(Ptr<TriggeredSeriesObject> record) {
    SECTION(0) {
        BLOCK(0x00, 4);
        if (record->byte_01() == 0) return done();
        BLOCK(0x10, 2);
        CALL(resident_80041098(record), 0x18, 2);
        return leave_to_callee(resident_8004190C(record), 0x20);
    }
}

}  // namespace stage_g::triggered_series_object
