// The two routes of the route object, one frame at a time. The six-phase route finishes the jump at its fixed point
// with an effect, slides along -z, drops while still sliding until it lands, glides along a fixed direction towards
// -x, settles with its slide dying away and shrinks for eight frames before it ends. The four-phase route hops and
// drops until it lands, with an effect, slides along +x, then along -z, and settles with its slide dying away, which
// ends it.
#include "game/progress.h"
#include "game/services.h"
#include "game/stage-g/objects.h"
#include "overlays/stage-g/route-object/route_object.h"

namespace stage_g::route_object {
namespace {

/// The phases of the six-phase route, on RouteObject::phase_byte_05.
enum SixPhase : u8 { jump, slide_in_z, drop, glide, settle, shrink, six_phases };
/// The phases of the four-phase route.
namespace four {
// The values are the order in which the phases run, since a finished phase moves on by adding 1.
// Settle has to stay 3, because that phase writes its own number into the lifecycle byte.
enum Phase : u8 { hop_and_drop, slide_in_x, slide_in_z, settle };
}

// A speed of 256 moves the object one unit a frame. Gravity therefore adds 3 units a frame to the
// speed on each frame, and the cap of 12288 is 48 units a frame. Positive speeds raise y, which is
// the direction of falling.
constexpr s16 gravity = 768, vertical_speed_cap = 0x3000;
// The jump has a gentler pull of 1.5 units a frame. Starting from -6144, 32 additions of 384 bring
// the speed to exactly 6144, the cap.
constexpr s16 jump_speed_step = 384, jump_speed_cap = 6144;

constexpr s32 call_8003116C_a0 = 0, call_8003116C_a2 = 0;
constexpr u8 effect_bit_0x80 = 0x80;  // ORed into byte +0x28 of the record that resident_8003116C answers

// The six-phase route's table of phase blocks, and its fixed points.
constexpr Table<Address> six_phase_table{0x80109808};
constexpr s16 jump_end_y = -3394;  // the y that the jump ends at, where its target y is -3410
constexpr u8 byte_08_after_jump = 208;
constexpr s16 slide_end_z = 9469;
// The landing y is one less than the y that the test needs, so a landed object rests one unit
// short of its threshold.
constexpr s16 drop_end_y = -3129, drop_landing_y = -3130;
constexpr s16 drop_slide_step = 10, glide_step = 15, settle_step = 5;
constexpr s32 glide_angle = 307;
constexpr s16 glide_end_x = 4320;
constexpr s16 settle_end_y = -1611;
constexpr u16 shrinking_frames = 8;
constexpr s16 shrink_x = 256, shrink_yz = 204;
constexpr u8 glided = 1;  // Actor::byte_5E once the glide is over

// The four-phase route's fixed points.
constexpr s16 hop_end_y = -2444, hop_landing_y = -2445;
constexpr s16 slide_end_x = 8969, four_phase_slide_end_z = 10600, four_phase_settle_end_y = -2224;

/// Adds the vertical speed, shifted left 8, to the 16.16 y: the speed is read first.
void move_by_vertical_speed(Ptr<RouteObject> self) {
    const s16 speed = self->vertical_speed_44();
    // The y is updated in its 16.16 form to keep the fraction between frames: a speed of 384 adds
    // 1.5 units, which a halfword addition would lose. A speed of -6144 adds -24 units.
    self->fine_y() = self->fine_y() + (s32(speed) << 8);
}

/// One frame of the six-phase route.
Answer six_phase_route() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<RouteObject> self{s0};
    constexpr Int phase{v1};
    constexpr Var<s16> step{v1};  // the settle's slide step, read once

    ROUTINE(0x80122F6C, 9) {
        frame.open();
        self = a0;
        phase = self->phase_byte_05();
        // The unsigned comparison keeps the table index in 0 to 5. A phase of 6 or more does
        // nothing.
        if (u32(phase) >= six_phases) goto leave;
        BLOCK(0x80122F90, 7);
        JUMP(six_phase_table[phase])
        CASE(0x80122FAC, 9) {
            {
                const s16 speed = s16(self->vertical_speed_44() + jump_speed_step);
                self->vertical_speed_44() = speed;
                if (speed <= jump_speed_cap) goto jump_move;
            }
            BLOCK(0x80122FD0, 1);
            self->vertical_speed_44() = jump_speed_cap;
        jump_move:
            JOIN(0x80122FD4, 18);
            // The vertical speed and the y step both move the object. From y -3200, the 32 speeds
            // add up to +24 and the 32 steps of -7 to -224, so the arc ends at -3400 before the
            // end point is written.
            move_by_vertical_speed(self);
            {
                const s16 x = self->x();
                const s16 step_x = self->jump_step_x();
                self->x() = s16(x + step_x);
                const u16 left = u16(self->countdown() - 1);
                self->countdown() = left;
                const s16 y = self->y();
                const s16 step_y = self->jump_step_y();
                self->y() = s16(y + step_y);
                // The countdown is stored before this test, so a set-up value of 32 gives 32
                // moves, and the last of them goes on to the lines below.
                if (left != 0) goto leave;
            }
            BLOCK(0x8012301C, 8);
            // Overwrites the overshoot of the rounded steps: x would stand at 4720 + 416 = 5136.
            // Both coordinates are written before the call, which is given an address inside the
            // object.
            self->x() = jump_target_x;
            self->y() = jump_end_y;
            CALL(resident_8003116C(call_8003116C_a0, self + 0x2C, call_8003116C_a2), 0x8012303C, 4);
            self->byte_08() = s8(byte_08_after_jump);
            goto advance;
        }
        CASE(0x8012304C, 10) {
            {
                const s16 z = self->z();
                const s16 step = self->slide_step();
                const s16 moved = s16(z - step);
                self->z() = moved;
                // The z is not corrected at the end. From 13240 in steps of 14, 269 moves reach
                // 9474 and the 270th reaches 9460, where the drop begins.
                if (moved >= slide_end_z) goto leave;
            }
            BLOCK(0x80123074, 7);
            self->contact_latch() = 0;
            self->slide_step() = drop_slide_step;
            // The jump left a downward speed of 6144 here. Without this reset the drop would start
            // at that speed instead of from rest.
            self->vertical_speed_44() = 0;
            goto advance;
        }
        CASE(0x80123090, 2) {
            CALL(resident_80077B5C(self), 0x80123098, 11);
            {
                const s16 z = self->z();
                const s16 step = self->slide_step();
                const s16 speed = s16(self->vertical_speed_44() + gravity);
                self->vertical_speed_44() = speed;
                // The object keeps sliding by 10 a frame while it falls. From y -3394 the fall
                // gains 3, 6, 9 and so on, and passes -3129 on the 13th frame, at -3121, if
                // nothing else moves it.
                self->z() = s16(z - step);
                if (speed <= vertical_speed_cap) goto drop_move;
            }
            BLOCK(0x801230C4, 2);
            self->vertical_speed_44() = vertical_speed_cap;
        drop_move:
            JOIN(0x801230CC, 10);
            move_by_vertical_speed(self);
            if (self->y() < drop_end_y) goto leave;
            BLOCK(0x801230F4, 5);
            self->y() = drop_landing_y;
            // Sets the distance that the glide covers along its slanted direction on each frame.
            self->slide_step() = glide_step;
            goto advance;
        }
        CASE(0x80123108, 2) {
            CALL(resident_sin(glide_angle), 0x80123110, 10);
            {
                const s16 y = self->y();
                const s32 step = self->slide_step();
                // The sine arrives in v0 with 4096 standing for 1, hence the shift by 12. It must
                // be used before the cosine call, which puts its own answer in v0.
                self->y() = s16(y + (mul(v0, step) >> 12));
            }
            CALL(resident_cos(glide_angle), 0x80123138, 13);
            {
                const s16 x = self->x();
                const s32 step = self->slide_step();
                // With 4096 units to a turn, 307 is about 27 degrees. A step of 15 then becomes
                // about 13 in x and 6 in y, the fractions being dropped on each frame. From x 5110
                // it takes some 61 frames to get below 4320.
                const s16 moved = s16(x - (mul(v0, step) >> 12));
                self->x() = moved;
                if (moved >= glide_end_x) goto leave;
            }
            BLOCK(0x8012316C, 7);
            self->slide_step() = settle_step;
            // The settle adds gravity to this speed on its first frame, so it has to start from 0.
            self->vertical_speed_44() = 0;
            self->byte_08() = 0;
            self->byte_5E() = glided;
            goto advance;
        }
        CASE(0x80123188, 4) {
            step = self->slide_step();
            if (step == 0) goto settle_fall;
            BLOCK(0x80123198, 5);
            self->slide_step() = s16(step - 1);
            // The move uses the step as it was read, before the decrement. Starting from 5, the
            // object moves 5, 4, 3, 2 and 1, 15 units in all, and then falls straight down.
            self->x() = s16(self->x() - step);
        settle_fall:
            JOIN(0x801231AC, 9);
            {
                const s16 speed = s16(self->vertical_speed_44() + gravity);
                self->vertical_speed_44() = speed;
                if (speed <= vertical_speed_cap) goto settle_move;
            }
            BLOCK(0x801231D0, 1);
            self->vertical_speed_44() = vertical_speed_cap;
        settle_move:
            JOIN(0x801231D4, 10);
            move_by_vertical_speed(self);
            if (self->y() < settle_end_y) goto leave;
            BLOCK(0x801231FC, 3);
            self->vertical_speed_44() = 0;
            // The jump's countdown is used again, for the shrinking, so it must be loaded before
            // the phase moves on.
            self->countdown() = shrinking_frames;
        advance:
            JOIN(0x80123208, 3);
            // Shared by the five phases that have a successor; the settle falls into it. The next
            // phase starts on the next call, not in this one.
            self->phase_byte_05() = self->phase_byte_05() + 1;
            goto leave;
        }
        CASE(0x80123214, 2) {
            CALL(resident_80077B5C(self), 0x8012321C, 7);
            if (--self->countdown() != 0) goto shrink_step;
            BLOCK(0x80123238, 4);
            // Variant 0 ends without touching the linked pointer.
            if (self->variant() != variant_1) goto ended;
            BLOCK(0x80123248, 3);
            linked_record_ptr = nullptr;  // variant 1's spawner keeps its address there
        ended:
            JOIN(0x80123254, 1);
            // The phase stays at shrink, but the driver stops calling the route once it sees this
            // value, so the countdown does not go below 0.
            self->lifecycle_byte() = Life::finishing;
        shrink_step:
            JOIN(0x80123258, 9);
            // Runs on the ending frame too, so eight frames of shrinking take place. From the 4096
            // given at set-up, x goes down to 4096 - 8 * 256 = 2048 and y and z to 4096 - 8 * 204
            // = 2464.
            self->factors_7A()->x() = s16(self->factors_7A()->x() - shrink_x);
            self->factors_7A()->z() = s16(self->factors_7A()->z() - shrink_yz);
            self->factors_7A()->y() = s16(self->factors_7A()->y() - shrink_yz);
            goto leave;
        }
        END_JUMP_WITH_WORD

    leave:
        JOIN(0x8012327C, 4);
        return frame.ret();
    }
}

/// One frame of the four-phase route.
Answer four_phase_route() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<RouteObject> self{s0};
    constexpr Ref<Actor> effect{v0};
    // The phase stays in a0, so phases that make no call can add 1 to it directly. The hop makes a
    // call and reads the phase from the object again.
    constexpr Int phase{a0}, step{v1};

    ROUTINE(0x8012328C, 8) {
        frame.open();
        self = a0;
        phase = self->phase_byte_05();
        if (phase == four::slide_in_x) goto slide_along_x;
        BLOCK(0x801232AC, 2);
        if (phase >= four::slide_in_z) goto later_phases;
        BLOCK(0x801232B4, 2);
        if (phase == four::hop_and_drop) goto hop;
        BLOCK(0x801232BC, 2);
        // Covers phase 0's remaining alternatives below the z slide; phases above 3 leave in the
        // same way further down.
        goto leave;
    later_phases:
        BLOCK(0x801232C4, 3);
        if (phase == four::slide_in_z) goto slide_along_z;
        BLOCK(0x801232D0, 2);
        if (phase == four::settle) goto settle;
        BLOCK(0x801232D8, 2);
        goto leave;

    hop:
        BLOCK(0x801232E0, 9);
        {
            const s16 speed = s16(self->vertical_speed_44() + gravity);
            self->vertical_speed_44() = speed;
            if (speed <= vertical_speed_cap) goto hop_move;
        }
        BLOCK(0x80123304, 1);
        self->vertical_speed_44() = vertical_speed_cap;
    hop_move:
        JOIN(0x80123308, 10);
        move_by_vertical_speed(self);
        // The hop changes y alone. From -3480 with speed -6144 it rises 84 units to -3564, then
        // falls, reaching 48 units a frame on the 24th frame. On the 39th it stands at -2436, past
        // the threshold, and is put back to -2445.
        if (self->y() < hop_end_y) goto leave;
        BLOCK(0x80123330, 5);
        self->y() = hop_landing_y;
        CALL(resident_8003116C(call_8003116C_a0, self + 0x2C, call_8003116C_a2), 0x80123344, 7);
        // The game ORs into the answer without a test; an answer of 0 would have it write into low memory.
        if (effect != 0) effect->byte_28() |= effect_bit_0x80;
        v0 = self->phase_byte_05();
        goto advance;

    slide_along_x:
        BLOCK(0x80123360, 10);
        {
            const s16 x = self->x();
            const s16 step = self->slide_step();
            const s16 moved = s16(x + step);
            self->x() = moved;
            // Moves by the set-up's step of 14. From 8023 the x passes 8969 on the 68th frame, at
            // 8975, and is left there.
            if (moved < slide_end_x) goto leave;
        }
        BLOCK(0x80123388, 4);
        self->contact_latch() = 0;
        self->vertical_speed_44() = 0;
        v0 = phase + 1;
        // Skips the shared increment, because v0 already holds the next phase.
        goto store_phase;

    slide_along_z:
        BLOCK(0x80123398, 10);
        {
            const s16 z = self->z();
            const s16 step = self->slide_step();
            const s16 moved = s16(z - step);
            self->z() = moved;
            // Motion is towards smaller z, so the test is reversed from the x slide. From 11071,
            // the 34th step reaches 10595 and ends the phase.
            if (moved >= four_phase_slide_end_z) goto leave;
        }
        BLOCK(0x801233C0, 4);
        self->contact_latch() = 0;
        self->vertical_speed_44() = 0;
        v0 = phase + 1;
        goto store_phase;

    settle:
        BLOCK(0x801233D0, 9);
        step = u16(self->slide_step());
        // The step is still 14 from the slides. The move comes before the test for 0, which makes
        // no difference to z, and the test keeps the step from going negative.
        self->z() = s16(self->z() - step);
        if (s16(step) == 0) goto settle_fall;
        BLOCK(0x801233F4, 1);
        self->slide_step() = s16(step - 1);
    settle_fall:
        JOIN(0x801233F8, 9);
        {
            const s16 speed = s16(self->vertical_speed_44() + gravity);
            self->vertical_speed_44() = speed;
            if (speed <= vertical_speed_cap) goto settle_move;
        }
        BLOCK(0x8012341C, 1);
        self->vertical_speed_44() = vertical_speed_cap;
    settle_move:
        JOIN(0x80123420, 10);
        move_by_vertical_speed(self);
        // From y -2445 the fall passes -2224 on the 12th frame, at -2211. By then the slide has
        // gone through 14 down to 3, or 102 units, so the landing ends the phase with a step of 2
        // left.
        if (self->y() < four_phase_settle_end_y) goto leave;
        BLOCK(0x80123448, 4);
        self->contact_latch() = 0;
        self->vertical_speed_44() = 0;
        self->lifecycle_byte() = u8(phase);  // the phase is 3, which is also the lifecycle's end
        // The phase still moves on, to 4, which matches no branch of this routine.
        v0 = self->phase_byte_05();
    advance:
        JOIN(0x80123458, 1);
        v0 = v0 + 1;
    store_phase:
        JOIN(0x8012345C, 1);
        self->phase_byte_05() = u8(v0);
    leave:
        JOIN(0x80123460, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::route_object

BODY(stage_g, func_80122F6C, stage_g::route_object::six_phase_route());
BODY(stage_g, func_8012328C, stage_g::route_object::four_phase_route());
