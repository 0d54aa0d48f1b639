// The variant 1 actor's phases: it follows its parent's source record until the parent's state byte reaches 2, arcs to
// a fixed point and holds there, then is put at another fixed point and lets its y grow; the third phase calls
// resident_80051614 and sets its +0x01 until progress_800BF9E5 reads 7.
#include "game/compare_tree.h"
#include "overlays/stage-d/scripted-actor/scripted_actor.h"

namespace stage_d::scripted_actor {
namespace {

using namespace stage_objects;

/// Values of Actor::sub_state in the arc phase.
enum ArcStep : u8 { following, computing_steps, arcing, holding };
/// Values of Actor::sub_state in the drop phase.
enum DropStep : u8 { placing, growing_y, idle };

constexpr u8 parent_start_state = 2;
constexpr s16 arc_end_x = 14816, arc_end_y = -3420, arc_end_z = 8416;
// call_count serves both steps in turn: 95 for the arc, then 15 for the hold. It reads 60 after
// the 35th move, as 95 - 35 = 60.
constexpr s16 arc_moves = 95, hold_calls = 15, count_for_kind_active = 60;
// A speed is shifted left by 8 before it is added to fine_y, so one vertical_speed_step of 256
// comes to 65536 there.
constexpr s16 arc_start_speed = -12288, arc_top_speed = 12288, hold_top_speed = 8192, drop_top_speed = 12288;
constexpr s16 vertical_speed_step = 256, half_58_step = 64;
// The drop starts at the x and z where the arc is aimed, with y 30 less.
constexpr s16 drop_x = 14816, drop_y = -3450, drop_z = 8416, drop_end_y = -1375;
constexpr s16 value_BA = 0x2000, value_B8_BC = 0x1800, value_38 = 0x1000;

// Needs linked_record to point to a record already. The placing step of drop() stores the same six
// halves itself, so a half added here has to be added there too.
void set_halves_B8_and_38(Ptr<ScriptedActor> self) {
    self->half_BA() = value_BA;
    self->half_B8() = value_B8_BC;
    self->half_BC() = value_B8_BC;
    self->linked_record()->half_38() = value_38;
    self->linked_record()->half_3A() = value_38;
    self->linked_record()->half_3C() = value_38;
}

/// RUN(first, first + 0x08, ...), first being the return from resident_8007778C, whose call opens the caller's block.
/// Passes when resident_8007778C answers nonzero, and then calls resident_80051844; the caller goes on at first + 0x10
/// either way.
Answer call_80051844_if_8007778C(Ptr<Actor> self) {
    SECTION(0) {
        CALL(resident_8007778C(self), 0x00, 2);
        // The holding and growing_y steps read this verdict through passed() and skip the vertical
        // motion on false. The arcing and idle steps ignore it.
        if (v0 == 0) return done(false);
        BLOCK(0x08, 2);
        return leave_to_callee(resident_80051844(self), 0x10);
    }
}

/// RUN(first, first + 0x5C, ...): the vertical speed grows by 256, up to `top_speed`, and moves y, unless +0x29 is
/// set, which clears the speed.
Answer speed_up_unless_29(Ptr<ScriptedActor> self, s16 top_speed) {
    SECTION(0) {
        BLOCK(0x00, 4);
        // With the flag set, y stays and resident_8004766C is not called. Both phases clear the
        // flag as they finish, so the speed starts again from 256 at the next call that finds it
        // clear.
        if (self->flag_29() != 0) {
            BLOCK(0x5C, 1);
            self->vertical_speed() = 0;
            return done();
        }
        BLOCK(0x10, 9);
        // The sum is stored first and compared as a signed halfword, then replaced if too large.
        // At a top of 8192, a speed of 8192 becomes 8448 and is set back to 8192.
        if (s16(self->vertical_speed() = u16(self->vertical_speed()) + vertical_speed_step) > top_speed) {
            BLOCK(0x34, 2);
            self->vertical_speed() = top_speed;
        }
        JOIN(0x3C, 6);
        self->fine_y() = self->fine_y() + (self->vertical_speed() << 8);
        CALL(resident_8004766C(self), 0x54, 2);
        return done();
    }
}

/// Phase 0.
Answer arc() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ScriptedActor> self{s0};
    constexpr Ref<TargetOrParent> parent{s1};
    // The source record shares a0 with call arguments and with the x quotient of compute_steps, so
    // it can be read only at the start of the following step.
    constexpr Ref<SourceRecord> source{a0};
    constexpr Int one{s2}, step{v1};

    ROUTINE(0x801168C4, 12) {
        frame.open();
        self = a0;
        parent = self->parent();
        one = 1;
        step = self->sub_state();
        source = parent->source_record();
        if (step == computing_steps) goto compute_steps;
        RUN(0x801168F4, 0x80116920, section::choose_tree<section::tree_of_four>(step));
        SELECT(verdict())
        WHEN(following) {
            BLOCK(0x80116928, 22);
            self->x() = u16(source->half_2C());
            self->y() = u16(source->half_30());
            self->z() = u16(source->half_34());
            set_halves_B8_and_38(self);
            CALL(resident_80051844(self), 0x80116980, 6);
            // The parent's byte is copied and tested at once, so the actor makes the call below
            // just on those frames where its parent's byte is nonzero.
            if ((self->byte_01() = parent->byte_01()) != 0) {
                BLOCK(0x80116998, 2);
                CALL(resident_80077EFC(self), 0x801169A0);
            }
            BLOCK(0x801169A0, 5);
            // Until then the actor stays in this step and takes the source position anew at each
            // call. A state above 2 starts the arc as well, so a skipped 2 does no harm.
            if (parent->main_state() < parent_start_state) goto finish;
            BLOCK(0x801169B4, 8);
            progress_800BF9E5 = arc_started;
            // Moves on to computing_steps, which runs at the next call and measures the arc from
            // the position copied in this one.
            ++self->sub_state();
            CALL(resident_80042354(1, 1), 0x801169D4, 2);
            CALL(resident_8006E1C0(a0_8), 0x801169DC, 2);
            CALL(resident_8006CBA8(self->position()), 0x801169E4, 5);
            // Both bytes stay 1 through the arc and the hold; the end of the hold clears them.
            progress_800BF841 = one;
            progress_800BF809 = one;
            goto finish;
        }
        WHEN(arcing) goto arcing_step;
        WHEN(holding) goto holding_step;
        else goto finish;

    compute_steps:
        BLOCK(0x801169F8, 10);
        self->end_x() = arc_end_x;
        v0 = self->end_x() - self->x();
        // The steps are whole numbers, so a remainder is lost. From x = 13866 the distance is 950
        // and the step 10; from x = 13816 it is 1000 and the step still 10, and 95 moves end 50
        // short.
        v1 = arc_moves;
        RUN(0x80116A20, 0x80116A38, checked_divide(v0, v1));
        JOIN(0x80116A3C, 12);
        // The next division replaces the quotient, so the x and y results wait in a0 and a1 until
        // all three are stored.
        a0 = quotient();
        self->end_y() = arc_end_y;
        // Must be stored before the y and z divisions, which read the count back as their divisor.
        self->call_count() = arc_moves;
        v0 = self->end_y() - self->y();
        v1 = self->call_count();
        RUN(0x80116A6C, 0x80116A84, checked_divide(v0, v1));
        JOIN(0x80116A88, 8);
        a1 = quotient();
        v0 = arc_end_z - self->z();
        v1 = self->call_count();
        RUN(0x80116AA8, 0x80116AC0, checked_divide(v0, v1));
        JOIN(0x80116AC4, 11);
        self->flag_29() = 0;
        self->sub_state() = arcing;
        self->end_z() = arc_end_z;
        self->vertical_speed() = arc_start_speed;
        self->step_x() = a0;
        self->step_y() = a1;
        self->step_z() = quotient();
    arcing_step:
        // compute_steps runs on into this step, so the first move is made in the same call that
        // works out the steps.
        JOIN(0x80116AF0, 2);
        RUN(0x80116AF8, 0x80116B00, call_80051844_if_8007778C(self));
        BLOCK(0x80116B08, 4);
        // The flag cuts the arc short wherever the actor is. As finish clears it at every call, it
        // has to be set anew after that to count here.
        if (self->flag_29() != 0) goto arc_over;
        BLOCK(0x80116B18, 4);
        // The count allows 95 calls with a move; the 96th finds 0 and turns to the hold without
        // moving.
        if (self->call_count() != 0) goto arc_move;
    arc_over:
        BLOCK(0x80116B28, 8);
        self->call_count() = hold_calls;
        self->vertical_speed() = 0;
        ++self->sub_state();
        CALL(resident_8004766C(self), 0x80116B48, 2);
        goto call_8006CBA8;
    arc_move:
        BLOCK(0x80116B50, 17);
        self->call_count() = u16(self->call_count()) - 1;
        // The three steps give the straight line to the end point; the bow comes from the vertical
        // speed below. The sums wrap at 16 bits.
        self->x() = u16(self->x()) + u16(self->step_x());
        self->z() = u16(self->z()) + u16(self->step_z());
        self->y() = u16(self->y()) + u16(self->step_y());
        if (self->call_count() == count_for_kind_active) {
            BLOCK(0x80116B94, 1);
            self->kind_active_byte() = one;
        }
        JOIN(0x80116B98, 9);
        // Over 95 moves the added speeds run from -12032 to 12032 and sum to 0, so the bow is back
        // on the straight line at the last move. A full arc therefore stays below arc_top_speed.
        if (s16(self->vertical_speed() = u16(self->vertical_speed()) + vertical_speed_step) > arc_top_speed) {
            BLOCK(0x80116BBC, 1);
            self->vertical_speed() = arc_top_speed;
        }
        JOIN(0x80116BC0, 8);
        self->fine_y() = self->fine_y() + (self->vertical_speed() << 8);
        // A full arc turns this half by 95 * 64 = 6080.
        self->half_58() = u16(self->half_58()) + half_58_step;
    call_8006CBA8:
        JOIN(0x80116BE0, 2);
        CALL(resident_8006CBA8(self->position()), 0x80116BE8, 2);
        goto finish;

    holding_step:
        BLOCK(0x80116BF0, 2);
        RUN(0x80116BF8, 0x80116C00, call_80051844_if_8007778C(self));
        if (!passed()) goto count_hold;
        // The arc's end cleared the speed, so 15 hold calls raise it to at most 15 * 256 = 3840,
        // below the limit passed here.
        RUN(0x80116C08, 0x80116C64, speed_up_unless_29(self, hold_top_speed));
    count_hold:
        JOIN(0x80116C68, 7);
        // The count goes down even when the motion above was skipped, so the hold lasts 15 calls
        // in either case.
        if ((self->call_count() = u16(self->call_count()) - 1) != 0) goto finish;
        BLOCK(0x80116C84, 7);
        self->phase_5E() = drop_phase;
        // The phases share sub_state, so it has to return to 0, which drop() reads as placing.
        self->sub_state() = 0;
        progress_800BF841 = 0;
        progress_800BF809 = 0;
        CALL(resident_80042310(), 0x80116CA0, 2);
        CALL(resident_8006E1E4(), 0x80116CA8);

    finish:
        BLOCK(0x80116CA8, 1);
        // Every path of the phase comes through here, so a set flag lasts for one call at most.
        self->flag_29() = 0;
        JOIN(0x80116CAC, 6);
        return frame.ret();
    }
}

/// Phase 1.
Answer drop() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ScriptedActor> self{s0};
    constexpr Int step{v1};

    ROUTINE(0x80116CC4, 8) {
        frame.open();
        self = a0;
        step = self->sub_state();
        // Loaded before the branches. The placing step stores it both as the sub-state growing_y
        // and as the active byte; self is already in s0, so a0 is free.
        a0 = 1;
        if (step == growing_y) goto grow_y_step;
        RUN(0x80116CE4, 0x80116D08, section::pass_tree_of_three(step));
        SELECT(step)
        WHEN(placing) {
            BLOCK(0x80116D10, 24);
            self->x() = drop_x;
            self->y() = drop_y;
            self->z() = drop_z;
            self->half_BA() = value_BA;
            self->half_B8() = value_B8_BC;
            self->half_BC() = value_B8_BC;
            self->sub_state() = a0;
            self->kind_active_byte() = a0;
            self->half_58() = 0;
            self->vertical_speed() = 0;
            self->linked_record()->half_38() = value_38;
            self->linked_record()->half_3A() = value_38;
            self->linked_record()->half_3C() = value_38;
            CALL(resident_8004766C(self), 0x80116D70);
        }
        WHEN(idle) {
            BLOCK(0x80116E10, 2);
            RUN(0x80116E18, 0x80116E20, call_80051844_if_8007778C(self));
            goto finish;
        }
        else goto finish;

    grow_y_step:
        // The placing step runs on into this one, so y starts to grow in the same call that places
        // the actor.
        BLOCK(0x80116D70, 2);
        RUN(0x80116D78, 0x80116D80, call_80051844_if_8007778C(self));
        if (!passed()) goto y_test;
        RUN(0x80116D88, 0x80116DE4, speed_up_unless_29(self, drop_top_speed));
    y_test:
        JOIN(0x80116DE8, 5);
        // The bound is one past the end, so y = -1375 still counts as on its way. At -1374 or
        // more, y is set back to -1375.
        if (self->y() < drop_end_y + 1) goto finish;
        BLOCK(0x80116DFC, 5);
        self->y() = drop_end_y;
        // Turns to idle, from which this phase has no way out of its own; the hand-over in
        // behaviour.cpp sets phase 2.
        ++self->sub_state();
    finish:
        JOIN(0x80116E28, 1);
        self->flag_29() = 0;
        JOIN(0x80116E2C, 4);
        return frame.ret();
    }
}

// These must match the addresses in the ROUTINE and BODY lines of arc() and drop().
constexpr Routine arc_routine{0x801168C4}, drop_routine{0x80116CC4};

/// Runs the phase that phase_5E names; the phase-2 step is its own.
Answer select_phase() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ScriptedActor> self{s0};
    constexpr Int phase{v1};

    ROUTINE(0x80116E3C, 8) {
        frame.open();
        self = a0;
        phase = self->phase_5E();
        if (phase == drop_phase) goto drop_now;
        BLOCK(0x80116E5C, 2);
        // The tree tests 1 first, then splits at 2. A phase above 2 falls through to out and does
        // nothing.
        if (phase < phase_2) {
            BLOCK(0x80116E64, 2);
            if (phase == arc_phase) goto arc_now;
            BLOCK(0x80116E6C, 2);
            goto out;
        }
        BLOCK(0x80116E74, 3);
        if (phase == phase_2) goto phase_2_step;
        BLOCK(0x80116E80, 2);
        goto out;
    arc_now:
        BLOCK(0x80116E88, 2);
        CALL(arc_routine(self), 0x80116E90, 2);
        goto out;
    drop_now:
        BLOCK(0x80116E98, 2);
        CALL(drop_routine(self), 0x80116EA0, 2);
        goto out;

    phase_2_step:
        BLOCK(0x80116EA8, 7);
        self->half_54() = 0x800;
        // The larger triple needs byte_145 nonzero and byte_146 zero. Either test failing leads to
        // the smaller triple with a count of 3.
        if (main_actor->byte_145() != 0) {
            BLOCK(0x80116EC4, 4);
            if (main_actor->byte_146() == 0) {
                BLOCK(0x80116ED4, 8);
                scratch_1F8000C0->x() = 60;
                scratch_1F8000C0->y() = 8;
                scratch_1F8000C0->z() = 72;
                // a2 is not stored anywhere: it has to keep its value from here to the call of
                // resident_80051614, so no call may come between.
                a2 = 4;
                goto ending_test;
            }
        }
        BLOCK(0x80116EF4, 7);
        scratch_1F8000C0->x() = 6;
        scratch_1F8000C0->y() = 10;
        scratch_1F8000C0->z() = 28;
        a2 = 3;
    ending_test:
        JOIN(0x80116F10, 6);
        // Tested at each call after the triple is written. At 7 the actor skips the calls below,
        // and behave() takes its state_3 branch at the next call.
        if (progress_800BF9E5 == phase_two_over) {
            BLOCK(0x80116F28, 3);
            self->main_state() = Life::state_3;
            goto out;
        }
        BLOCK(0x80116F34, 4);
        CALL(resident_80051614(self, scratch_1F8000C0, a2, 0), 0x80116F44, 4);
        self->byte_01() = 1;
        CALL(resident_80077EFC(self), 0x80116F54);
    out:
        BLOCK(0x80116F54, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::scripted_actor

BODY(stage_d, func_801168C4, scripted_actor::arc());
BODY(stage_d, func_80116CC4, scripted_actor::drop());
BODY(stage_d, func_80116E3C, scripted_actor::select_phase());
