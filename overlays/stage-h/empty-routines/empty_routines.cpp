// Routines that only return, which the tables, tails and tests of many stages reach at addresses of their own: one
// with every register as it finds it, one with 0 in v0 and one with 1.
#include "game/game.h"

namespace stage_h::empty_routines {
namespace {

/// Returns at once, with every register as it found it.
Answer return_at_once() {
    ROUTINE(0x8010C098, 2) {
        return ret();
    }
}

/// Answers 0, set in the delay slot of its return: the exit or tail that answers 0 for the tests that jump to it
/// (stage E's gate test, stage F's zone test, stage G's zone trigger, stage L's boundary hold), and in stages L and M
/// a routine that only returns 0.
Answer answer_zero() {
    ROUTINE(0x8010F844, 2) {
        return ret(0);
    }
}

/// Answers 1, set in the delay slot of its return: stage B's constant predicate, and the tail of stage F's predicate
/// on the actor of the actor set.
Answer answer_one() {
    ROUTINE(0x80127E3C, 2) {
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_h::empty_routines

BODY(stage_h, func_8010C098, stage_h::empty_routines::return_at_once());
BODY(stage_h, func_8010C0A0, stage_h::empty_routines::return_at_once());
BODY(stage_h, func_801175B8, stage_h::empty_routines::return_at_once());
BODY(stage_j, func_8010B824, stage_h::empty_routines::return_at_once());
BODY(stage_j, func_8010B82C, stage_h::empty_routines::return_at_once());
BODY(stage_k, func_8010A7D0, stage_h::empty_routines::return_at_once());
BODY(stage_k, func_8010A7D8, stage_h::empty_routines::return_at_once());
BODY(stage_j, func_801136F8, stage_h::empty_routines::return_at_once());
BODY(stage_j, func_80113700, stage_h::empty_routines::return_at_once());
BODY(stage_l, func_8010BCB8, stage_h::empty_routines::return_at_once());
BODY(stage_l, func_8010BCC0, stage_h::empty_routines::return_at_once());
BODY(stage_l, func_80110128, stage_h::empty_routines::return_at_once());
BODY(stage_e, func_80115D04, stage_h::empty_routines::return_at_once());
BODY(stage_f, func_80125DD0, stage_h::empty_routines::return_at_once());
BODY(stage_g, func_80114F90, stage_h::empty_routines::return_at_once());
BODY(stage_g, func_80117BC4, stage_h::empty_routines::return_at_once());
BODY(stage_i, func_8010A498, stage_h::empty_routines::return_at_once());
BODY(stage_i, func_8010B460, stage_h::empty_routines::return_at_once());
BODY(stage_i, func_8010B468, stage_h::empty_routines::return_at_once());
BODY(stage_i, func_80112F70, stage_h::empty_routines::return_at_once());
BODY(stage_m, func_8010C300, stage_h::empty_routines::return_at_once());
BODY(stage_m, func_8010C308, stage_h::empty_routines::return_at_once());
BODY(stage_z, func_80115470, stage_h::empty_routines::return_at_once());
BODY(stage_z, func_80126AB4, stage_h::empty_routines::return_at_once());

BODY(stage_e, func_80112800, stage_h::empty_routines::answer_zero());
BODY(stage_f, func_80125DC8, stage_h::empty_routines::answer_zero());
BODY(stage_g, func_8010F844, stage_h::empty_routines::answer_zero());
BODY(stage_l, func_8010A494, stage_h::empty_routines::answer_zero());
BODY(stage_l, func_8010A660, stage_h::empty_routines::answer_zero());
BODY(stage_m, func_8010B734, stage_h::empty_routines::answer_zero());

BODY(stage_b, func_80127E3C, stage_h::empty_routines::answer_one());
BODY(stage_f, func_8010CF54, stage_h::empty_routines::answer_one());
