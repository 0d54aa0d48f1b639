// The tail object: a stage object that arrives at its home from 2000 units toward negative y, bobs there, turns and
// spins its linked part while it idles, plays mesh animations on that part and, once alerted, hands its runs to the
// phase routines whose code stage H holds too.
#pragma once

#include "game/game.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/stage-h/objects.h"

namespace stage_m::tail_object {

/// The lifecycle byte (+4).
enum Lifecycle : u8 { arriving, active, passive, passive_3 };
/// The phases of the arrival (+5 while arriving).
enum ArrivalPhase : u8 { setting_up, waiting, approaching, waiting_to_activate };
/// The phases of the active life (+5 while active): the last three are run by the shared phase routines.
enum ActivePhase : u8 { idling, alerted, phase_2, phase_3 };

/// Read through stage H's layout, as the phase routines whose code stage H holds too read it: it plays mesh
/// animations on its linked part, and it bobs around its base height.
struct TailObject : MorphActor {
    FIELD(u8, active_byte, 0x00)  // 1 after set-up
    FIELD(u8, test_latch, 0x01)   // while 0 every active run ends with the range-and-direction test
    FIELD(u8, lifecycle, 0x04)
    FIELD(u8, phase, 0x05)
    FIELD(u16, idle_angle, 0x62)  // the heading follows it while not alerted
    FIELD(u16, second_idle_angle, 0x76)
    FIELD(u16, half_78, 0x78)  // 700, set once
    FIELD(u16, home_x, 0x7A)
    FIELD(u16, home_z, 0x7E)
    FIELD(Ptr<Part>, linked_part, 0xC0)  // whose +0x08 angle spins and whose mesh the stepper rewrites
};

}  // namespace stage_m::tail_object
