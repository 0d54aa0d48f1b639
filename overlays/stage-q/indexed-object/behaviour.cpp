// The indexed object's behaviour: its set-up, which sends an object whose bit is set straight to state 3, and its
// running frame over the three phases.
#include "game/compare_tree.h"
#include "overlays/stage-q/indexed-object/indexed_object.h"

namespace stage_q::indexed_object {
namespace {

/// (object): the phase routines. The first two answer 1 once their phase is over.
constexpr Routine arrive{0x8010C01C}, wait_for_flag{0x8010BD00}, run_timed_event{0x8010BE20};

constexpr s32 set_up_a1 = 12;
constexpr s16 extent_80 = 280, extent_82 = 560, extent_84 = 370, extent_86 = 370;

constexpr Ref<IndexedObject> self{s1};

/// An object whose bit is set goes to state 3 at once. The others call resident_80051B70, set their extents, and
/// start by the progress bytes: in the arrival while progress_800BFA41 is 0, else in the flag wait, or past it when
/// their flag byte is set, and then with their companion.
Answer set_up() {
    constexpr Int area_base{s0}, index{a1}, state{v1};
    constexpr Ref<Companion> companion{v1};

    SECTION(0x8010C33C) {
        BLOCK(0x8010C33C, 8);
        area_base = area_number.address;
        v0 = indexed_object_bits;  // a bit for each indexed object, by its index
        index = self->index();
        v0 = s32(v0) >> (index & 31) & 1;
        if (v0 == 0) goto call_80051B70;
        BLOCK(0x8010C35C, 2);
        self->main_state() = Life::common_step;
        return done();

    call_80051B70:
        BLOCK(0x8010C364, 8);
        CALL(resident_80051B70(self, set_up_a1, index_arg_table[index]), 0x8010C384, 2);
        if (v0 != 0) {
            v0 = extent_80;  // the first value of the set-up, loaded in the branch's delay slot
            return done();
        }
        BLOCK(0x8010C38C, 17);
        state = self->main_state();
        self->extents(0) = extent_80;
        self->extents(1) = extent_82;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->extents(2) = extent_84;
        self->extents(3) = extent_86;
        self->byte_2B() = 0;
        self->byte_29() = 0;
        self->home_y() = 0;
        self->main_state() = state + 1;
        v0 = progress_800BFA41;
        if (v0 == 0) {
            BLOCK(0x8010C3D0, 2);
            self->phase() = arriving;
            return done();
        }
        BLOCK(0x8010C3D8, 11);
        if (flag_is_set(self)) {
            BLOCK(0x8010C404, 3);
            self->phase() = flag_wait_over;
            self->kind_active_byte() = ActorFlag::flag_0x02;
        } else {
            BLOCK(0x8010C410, 1);
            self->phase() = awaiting_flag;
        }
        JOIN(0x8010C414, 4);
        CALL(resident_80031220(companion_a0, 0, 0), 0x8010C424, 3);
        companion = v0;
        if (companion == 0) return done();
        RUN(0x8010C430, 0x8010C4A4, set_up_companion(self, companion));
        return done();
    }
}

/// A running frame: the object sets its byte +0x01, its phase runs, the index-0 object's timed event runs beside the
/// flag phases, and resident_800517F8 follows.
Answer run_phases() {
    constexpr Int one{s0}, phase{v1};

    SECTION(0x8010C4B0) {
        BLOCK(0x8010C4B0, 3);
        self->byte_01() = one;
        CALL(resident_80077EBC(self), 0x8010C4BC, 4);
        phase = self->phase();
        v0 = s32(phase) < 2;
        if (phase == one) goto awaiting;
        RUN(0x8010C4CC, 0x8010C4EC, section::pass_short_tree_of_three(phase));
        SELECT(phase)
        WHEN(arriving) {
            BLOCK(0x8010C4F4, 2);
            CALL(arrive(self), 0x8010C4FC, 2);
            if (v0 == 0) goto call_800517F8;
            BLOCK(0x8010C504, 5);
            self->sub_step() = 0;
            ++self->phase();
            goto call_800517F8;
        }
        WHEN(flag_wait_over) goto timed_event;
        goto call_800517F8;

    awaiting:
        BLOCK(0x8010C518, 2);
        CALL(wait_for_flag(self), 0x8010C520, 2);
        if (v0 == 0) goto timed_event;
        BLOCK(0x8010C528, 5);
        self->sub_step() = 0;
        self->kind_active_byte() = ActorFlag::flag_0x02;
        ++self->phase();
    timed_event:
        JOIN(0x8010C53C, 4);
        if (self->index() != 0) goto call_800517F8;
        BLOCK(0x8010C54C, 2);
        CALL(run_timed_event(self), 0x8010C554);
    call_800517F8:
        BLOCK(0x8010C554, 2);
        CALL(resident_800517F8(self), 0x8010C55C, 3);
        self->byte_2B() = 0;
        self->byte_29() = 0;
        return done();
    }
}

/// The behaviour routine, once a frame on the record in a0.
Answer behave() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr Int state{s0}, one{s2};

    STORES(0x8010C360, 0x8010C3D4, 0x8010C404, 0x8010C40C, 0x8010C4A4, 0x8010C4AC);
    ROUTINE(0x8010C2E0, 10) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        v0 = s32(state) < 2;
        if (state == Life::running) goto running;
        RUN(0x8010C308, 0x8010C334, section::choose_tree_in_registers<section::tree_of_four>(state, v0));
        SELECT(verdict())
        WHEN(Life::set_up) RUN(0x8010C33C, 0x8010C4A4, set_up());
        WHEN(Life::common_step) {
            BLOCK(0x8010C568, 2);
            CALL(resident_8007A624(self), 0x8010C570);
        }
        goto leave;

    running:
        RUN(0x8010C4B0, 0x8010C55C, run_phases());
    leave:
        BLOCK(0x8010C570, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::indexed_object

BODY(stage_q, func_8010C2E0, stage_q::indexed_object::behave());
