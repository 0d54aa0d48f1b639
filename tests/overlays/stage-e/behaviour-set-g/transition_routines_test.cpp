#include "tests/overlays/stage-e/behaviour-set-g/set_g.h"

namespace test::set_g {
namespace {

constexpr Address first_transition = 0x80125214, second_transition = 0x80125304;

/// The request, as both transitions arm it: the actor's destination is written over a first 0x100.
const Values requested = {{exit_to, 0x70E}, {state, 3}, {flags, 2}, {boundary_request, 3}, {transition, 2}, {gate, 2}};
const Values request_stores = {{state, 3},       {flags, 2}, {boundary_request, 3}, {transition, 2},
                               {exit_to, 0x100}, {gate, 2},  {exit_to, 0x70E}};

TEST(SetGTransitionRoutines, TheFirstWaitsForTheMainActorToComeBack) {
    const Rows rows = {
        {"came in through it", {{matched_area_section, 7}, {section, 7}}, {}, {}, only({{state, 1}, {flags, 2}})},
        {"came in elsewhere", {{matched_area_section, 256 + 7}, {section, 7}}, {}, {}, only({state, 2})},
        {"still in its zone", {state, 1}, {}, {}, only()},
        {"has left its zone", {{state, 1}, {zone, 5}}, {}, {}, only({{state, 2}, {flags, 1}})},
        {.name = "is back and free", .given = {state, 2}, .holds = only(requested), .stores = request_stores},
        {"is back and busy", {{state, 2}, {main_sub, 3}}, {}, {}, only()},
        {"elsewhere", {{state, 2}, {zone, 5}}, {}, {}, only()},
        {"requested", {state, 3}, {}, {}, only()},
    };
    for (const char* modules : {"stage-e-01", "stage-e-07"}) {
        play({modules, first_transition, {self}, {{destination, 0x60E}}}, rows);
    }
}

TEST(SetGTransitionRoutines, TheSecondWaitsForATouch) {
    const Values ready = {{state, 2}, at_the_gate};
    const Rows rows = {
        {"came in through it", {{matched_area_section, 7}, {section, 7}}, {}, {}, only({state, 1})},
        {"came in elsewhere", {section, 7}, {}, {}, only({state, 2})},
        {"waits for the screen", {{state, 1}, {transition, 2}}, {}, {}, only()},
        {"the screen has settled", {state, 1}, {}, {}, only({state, 2})},
        {.name = "touched", .given = ready, .holds = only(requested), .stores = request_stores},
        {"the main actor is busy", {ready, {main_busy, 1}}, {}, {}, only()},
        {"a scene is locked", {ready, {mem.s8(0x800BF80D), -1}}, {}, {}, only()},
        {"an exit is asked for", {ready, {boundary_request, 1}}, {}, {}, only()},
        {"not touched", {ready, {contact, 0}}, {}, {}, only()},
        {"the main actor touches nothing", {ready, {main_contact, 0}}, {}, {}, only()},
    };
    for (const char* modules : {"stage-e-01", "stage-e-07"}) {
        play({modules, second_transition, {self}, {{destination, 0x60E}}}, rows);
    }
}

}  // namespace
}  // namespace test::set_g
