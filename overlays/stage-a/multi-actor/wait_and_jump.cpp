// The flag-driven wait and jump to a fixed point: it keeps a record from resident_800312D4 while a progress bit is set,
// waits on two more bits, drifts, and then jumps along an arc to a fixed point.
#include "game/game.h"
#include "overlays/stage-a/multi-actor/multi_actor.h"

namespace multi_actor {
namespace {

// The record that resident_800312D4 answers with, extended by the point at 0x50 that obtain_record
// fills from the object's own position.
struct LinkedRecord : Record {
    NESTED(ShortVector, point_50, 0x50)
};

constexpr Table<u32> cases{0x80109F1C};
// Indices 0 to 10 go through the jump table. Anything from 11 up skips it and goes straight to the
// tail of run_wait_and_jump, so a new case needs both a table entry and a higher count here.
constexpr int case_count = 11;

constexpr FixedPoint fixed_point{11885, -3776, 5774};
// Times are in calls. The extra step starts at -12288 and gains 832 a call, so it is still
// negative on the fifteenth call (-640) and first positive on the sixteenth (192), which bends the
// straight path into an arc.
constexpr int drift_time = 15, jump_time = 30, extra_step_start = -12288, extra_step_rise = 832;

// The helpers below take no argument: they reach the object through s0, which run_wait_and_jump
// loads from a0 before any of them runs.
constexpr Ref<MultiActor> self{s0};

// Tries once per call to get a record. On null, sub_state stays at 0, so keep_record_while_set
// comes back here on its next call for as long as the record bit is set.
Answer obtain_record() {
    constexpr int call_a0 = 108, call_interval = 90, value_2317 = 2317, y_offset_150 = 150;
    constexpr Ref<LinkedRecord> obtained{v0}, kept_record{a0};
    constexpr Ref<ShortVector> point_50{v1};

    SECTION(0x80127498) {
        // The countdown paces only this call, not the request for a record. Set to 90 here and
        // lowered by one at the start of each later keep_record_while_set, it lets the call
        // through again 90 calls later if no record has been obtained by then.
        IF (AT(0x80127498, 4, self->countdown() == 0)) {
            BLOCK(0x801274A8, 3);
            CALL(resident_8004ED94(call_a0, 65), 0x801274B4, 3);
            self->countdown() = call_interval;
        }
        JOIN(0x801274C0, 3);
        CALL(resident_800312D4(value_2317, self->position(), -20), 0x801274CC, 3);
        kept_record = obtained;
        point_50 = kept_record->point_50();
        // The point's address is taken before this test, but nothing is written through it until
        // the record is known to exist.
        if (!kept_record) return done();
        BLOCK(0x801274D8, 15);
        point_50->x() = self->x();
        point_50->y() = self->y() + y_offset_150;
        point_50->z() = self->z();
        {
            // Moves sub_state from 0 to 1, which keep_record_while_set reads as record_kept. The
            // record is stored in the same step, so that state has a record to release.
            const u8 next = self->sub_state() + 1;
            self->linked_record() = kept_record;
            self->sub_state() = next;
        }
        return done();
    }
}

Answer keep_record_while_set() {
    constexpr int no_record = 0, record_kept = 1;
    constexpr Int look{v1}, less{v0};
    constexpr Ref<Actor> released{a0};

    SECTION(0x80127450) {
        BLOCK(0x80127450, 4);
        {
            // The countdown stops at zero: the lowered value is computed either way but stored
            // only if the old one was not zero. Otherwise 0 would wrap to 65535 and hold back the
            // paced call in obtain_record.
            const bool counting = self->countdown() != 0;
            less = u16(self->countdown()) - 1;
            if (!counting) goto counted;
        }
        BLOCK(0x80127460, 1);
        self->countdown() = less;
    counted:
        JOIN(0x80127464, 4);
        look = self->sub_state();
        PASS(0x80127474, 2, look != no_record);
        PASS(0x8012747C, 2, look > record_kept);
        SELECT(look)
        WHEN(no_record) {
            BLOCK(0x80127484, 5);
            if (progress_800BFA3F & Flag3F::record_bit) RUN(0x80127498, 0x801274D8, obtain_record());
        }
        WHEN(record_kept) {
            BLOCK(0x80127514, 5);
            // The record is kept for as long as the bit stays set. Once it clears, the record is
            // put in state 2 and forgotten, and sub_state returns to 0 so that setting the bit
            // again asks for a new one.
            if (progress_800BFA3F & Flag3F::record_bit) return done();
            BLOCK(0x80127528, 6);
            released = self->linked_record();
            released->main_state() = Life::state_2;
            self->linked_record() = nullptr;
            self->sub_state() = no_record;
        }
        return done();
    }
}

Answer wait_for_bit_0() {
    constexpr Ref<Actor> kept{v1};

    SECTION(0x80127428) {
        // Until bit 0 is set, this stage only looks after the linked record, and case_index_05
        // does not move.
        if (!(progress_800BFA3F & Flag3F::bit_0)) {
            RUN(0x80127450, 0x80127528, keep_record_while_set());
            return done();
        }
        BLOCK(0x80127428, 4);
        // There may be no record to release: the record bit may never have been set, or the
        // request may have answered null each time.
        if ((kept = self->linked_record())) {
            BLOCK(0x80127438, 1);
            kept->main_state() = Life::state_2;
        }
        JOIN(0x8012743C, 5);
        ++self->case_index_05();
        return done();
    }
}

Answer wait_for_bit_1() {
    constexpr int call_800440E4_a1 = 32920, a2_value = 4, value_159 = 159;

    SECTION(0x80127560) {
        self->notify_byte() = true;
        if (progress_800BFA3F & Flag3F::bit_1) {
            // Runs on one call only, since it advances case_index_05. The countdown that paced the
            // record requests is reloaded here as the length of the drift.
            BLOCK(0x80127560, 4);
            CALL(resident_800440E4(main_actor, call_800440E4_a1, a2_value), 0x80127570, 9);
            set_first_part_3F(self, value_246);
            CALL(resident_8004D604(value_159, 1), 0x80127594, 5);
            {
                const u8 next = self->case_index_05() + 1;
                self->countdown() = drift_time;
                self->case_index_05() = next;
            }
        }
        JOIN(0x801275A8, 8);
        CALL(pass_main_actors_records(self), 0x801275C8, 2);
        return done();
    }
}

Answer drift() {
    SECTION(0x801275F0) {
        {
            // With the countdown loaded as 15, the fifteenth call brings it to 0 and advances the
            // case. That call still moves the object, so the whole drift is 15 * -35 = -525 in x
            // and 15 * -30 = -450 in y.
            const s32 left = u16(self->countdown()) - 1;
            self->notify_byte() = true;
            self->countdown() = left;
            if (u16(left) != 0) goto call_8004BD64;
        }
        BLOCK(0x801275F0, 4);
        ++self->case_index_05();
    call_8004BD64:
        JOIN(0x80127600, 7);
        CALL(pass_main_actors_records(self), 0x8012761C, 7);
        {
            const s32 x = self->x() - 35;
            const s32 y = self->y() - 30;
            self->x() = x;
            self->y() = y;
        }
        return done();
    }
}

/// The division by the jump time is a multiply by its reciprocal, which stays in a2 with the scaled x distance in
/// a1, the scaled y distance in a0, and the high words of the three products in t0, a3 and t2.
void start_jump() {
    constexpr Int reciprocal{a2}, to_x{a1}, to_y{a0}, x_product{t0}, y_product{a3}, z_product{t2};
    reciprocal = psx::reciprocal(jump_time, 31);
    // Steps are kept with 8 fraction bits, and jump_step shifts them by 8 more. A distance of 300
    // becomes 76800, divided by 30 gives 2560, and is added to fine_x as 655360, which is 10 units
    // a call with 16 fraction bits.
    to_x = (fixed_point.x - self->x()) << 8;
    const s32 step_x = divide_by<jump_time>(to_x);
    x_product = high_word();
    to_y = (fixed_point.y - self->y()) << 8;
    const s32 step_y = divide_by<jump_time>(to_y);
    y_product = high_word();
    self->notify_byte() = true;
    // This call only prepares the jump and leaves the position alone. The first movement comes
    // from jump_step, which counts these 30 calls down.
    self->countdown() = jump_time;
    self->extra_vertical_step() = extra_step_start;
    const s32 to_z = (fixed_point.z - self->z()) << 8;
    const u8 next = self->case_index_05() + 1;
    const s32 step_z = divide_by<jump_time>(to_z);
    z_product = high_word();
    self->case_index_05() = next;
    self->jump_step_x() = step_x;
    self->jump_step_y() = step_y;
    self->jump_step_z() = step_z;
}

/// The jump step: the per-call steps of x, y and z, and the extra vertical step on y. True on the last call.
bool jump_step() {
    self->notify_byte() = true;
    const s32 step_x = self->jump_step_x() << 8;
    const s32 x = self->fine_x();
    // Read before it is raised below, so the first call uses -12288, the second -11456, and so on.
    const s32 extra = self->extra_vertical_step() << 8;
    const s32 step_y = self->jump_step_y() << 8;
    self->fine_x() = x + step_x;
    const s32 y = self->fine_y();
    const s32 step_z = self->jump_step_z() << 8;
    self->fine_y() = y + step_y;
    const s32 z = self->fine_z();
    const s32 next_extra = u16(self->extra_vertical_step()) + extra_step_rise;
    self->fine_z() = z + step_z;
    const s32 left = u16(self->countdown()) - 1;
    self->extra_vertical_step() = next_extra;
    // y is read back after its straight step was stored, so the extra step adds to that step
    // instead of replacing it.
    const s32 risen = self->fine_y();
    self->countdown() = left;
    self->fine_y() = risen + extra;
    return u16(left) == 0;
}

Answer run_wait_and_jump() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr int call_a0 = 44, call_a1 = 14;
    constexpr Int case_index{v1}, entry{v1}, result{v0};

    STORES(0x801273D8);
    ROUTINE(0x801273B4, 7) {
        result = progress_800BF816;
        frame.open();
        self = a0;
        // With this progress value at zero, the object goes through set_main_state_3 and leaves by
        // finish, which skips both the cases and the notify step at the tail.
        if (!result) {
            BLOCK(0x801273D0, 3);
            result = set_main_state_3(self);
            goto finish;
        }
        BLOCK(0x801273DC, 5);
        case_index = self->case_index_05();
        if (case_index >= case_count) goto tail;
        BLOCK(0x801273F0, 7);
        entry = cases[case_index].address;
        JUMP(entry.table<u32>()[0], v0)
        CASE(0x8012740C, 7) {
            a0 = area_number.address;  // the progress flags are addressed from it, and it stays in a0 to the return
            RUN(0x80127428, 0x80127528, wait_for_bit_0());
        }
        CASE(0x80127540, 8) {
            RUN(0x80127560, 0x801275C8, wait_for_bit_1());
        }
        CASE(0x801275D0, 8) {
            RUN(0x801275F0, 0x8012761C, drift());
        }
        CASE(0x80127638, 45) {
            start_jump();
        }
        CASE(0x801276EC, 30) {
            // The first 29 calls of the jump leave here. The call that brings the countdown to 0
            // goes on to end the jump.
            if (!jump_step()) goto tail;
            BLOCK(0x80127764, 4);
            CALL(resident_80074590(call_a0, call_a1, 0), 0x80127774, 15);
            progress_800BFA3F |= Flag3F::jump_end_bit;
            // The steps alone do not land exactly on the point. The 30 extra steps add up to
            // -6720, which is -26.25 units of y, and the divisions can drop remainders, so the
            // object is set on the point outright.
            place(self, fixed_point);
            self->case_index_05() = case_index_10;
        }
        CASE(0x801277B0, 2) {
            CALL(resident_8007778C(self), 0x801277B8);
        }
        ALSO(0x801277B8);
        END_JUMP_WITH_WORD
    tail:
        BLOCK(0x801277B8, 4);
        RUN(0x801277C8, 0x801277C8, notify_if_flag_set(self));
    finish:
        BLOCK(0x801277D0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace multi_actor

BODY(stage_a, func_801273B4, multi_actor::run_wait_and_jump());
