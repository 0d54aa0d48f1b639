// The scratch point's target selection, while byte 0x800BF871 is 0x0F or more: a set-up while R+3 is 0, then by the
// selector byte of Q a case code: an x case sets +0x72 to 2 or 3, a z case holds the point's z at a bound, and a
// placing case copies Q's position, or fixed halves, into R's triple; most of them then hand the point and a target
// vector of their own to resident_8006CEC4.
#include "overlays/stage-e/scratch-point/scratch_point.h"

namespace stage_e::scratch_point_routines {
namespace {

// The index is the selector minus 0x1B, so the 0x30 entries cover selectors 0x1B to 0x4A.
constexpr Table<u32> case_table{0x80108FBC};  // by selector, from the first selector that it serves
constexpr u8 first_selector = 0x1B, selectors = 0x30;
enum TargetStep : u8 { target_set_up, selecting };
constexpr u8 placing_bit = 0x80, x_case_2 = 2, x_case_3 = 3, end_test_value = 0x40;
constexpr s16 set_up_half_EE = -0x802;
constexpr int target_call_a2 = 0xE0, resident_800782F0_a1 = 0x1F;

void set_point(s32 x, s32 y, s32 z) {
    scratch_point->x() = x;
    scratch_point->y() = y;
    scratch_point->z() = z;
}

/// A placing case's start: bit 7 of +0x64, and Q's position halves into R's triple.
void place_from_q(Ptr<StepRecord> self, Ptr<MainActor> q) {
    // The other bits of +0x64 are kept. select_target clears bit 7 at its start, so after a run
    // the bit tells whether a placing case was taken in it.
    self->byte_64() |= placing_bit;
    self->triple_08()->x() = q->x();
    self->triple_08()->y() = q->y();
    self->triple_08()->z() = q->z();
}

// The slot is an offset into the frame of select_target, so the vector lives only as long as that
// frame is open.
void write_target(s32 slot, s32 x, s32 y, s32 z) {
    const LocalRecord<Position> vector{slot};
    vector->x() = x;
    vector->y() = y;
    vector->z() = z;
}

/// The same with the y half written last, where it is formed from Q's y.
void write_target_y_last(s32 slot, s32 x, s32 y, s32 z) {
    const LocalRecord<Position> vector{slot};
    vector->x() = x;
    vector->z() = z;
    vector->y() = y;
}

/// A gated placing case: the point is first set to the target while progress byte 0x800BF80F is set. Blocks 7, 14,
/// 11, 2 from `first`, the one after the gate test: RUN(first, first + 0x80, ...).
Answer gated_placing_case(Ref<StepRecord> self, Ref<MainActor> q, s32 x, s32 y, s32 z, s32 slot) {
    SECTION(0x00) {
        // With the byte set, the point already equals the target when resident_8006CEC4 gets both.
        // With it clear, the point goes in from wherever it was.
        if (progress_800BF80F) {
            BLOCK(0x00, 7);
            set_point(x, y, z);
        }
        JOIN(0x1C, 14);
        place_from_q(self, q);
        // The triple has to be filled before this call, which is handed its place within R.
        CALL(resident_8006E3F4(self, self->triple_08()), 0x54, 11);
        write_target(slot, x, y, z);
        CALL(resident_8006CEC4(scratch_point, sp + slot, target_call_a2), 0x80, 2);
        return done();
    }
}

// Clears the marks of the last run, does the set-up once, then runs at most one case. The cases
// meet again at the end test, either directly or through the store to +0x66, so that test has the
// last word on +0x72.
Answer select_target() {
    // The target vectors use slots 0x10 to 0x70, 16 bytes apart, below the saved registers at
    // 0x80. A new slot needs a larger frame.
    constexpr Frame frame{0x90, 0x80, s0, ra, s1};
    constexpr Ref<StepRecord> self{s0};
    constexpr Ref<MainActor> q{s1};  // Q, an actor record: the step routine passes main_actor
    constexpr Var<u8> step{v1};
    constexpr Int selector{v0};

    ROUTINE(0x8010AF6C, 13) {
        frame.open();
        self = a0;
        q = a1;
        {
            const u8 was_64 = self->byte_64();
            step = self->step_index();
            self->byte_72() = 0;
            // Just bit 7 is dropped: 0x85 becomes 0x05.
            self->byte_64() = was_64 & 0x7F;
        }
        if (step == selecting) goto selection;
        BLOCK(0x8010AFA0, 3);
        // Step 1 has already gone to the selection, so 0 is what remains for the set-up. From 2 up
        // neither the set-up nor a case runs, just the end test.
        if (step >= 2) goto end_test;
        BLOCK(0x8010AFAC, 2);
        JOIN(0x8010AFB4, 6);
        scratch_1F8000EE = set_up_half_EE;
        // The step goes from 0 to 1 and the selection follows in the same run, so the set-up costs
        // no frame.
        ++self->step_index();
    selection:
        JOIN(0x8010AFCC, 6);
        selector = q->selector_byte() - first_selector;
        // The unsigned compare also catches selectors below 0x1B: 0x10 gives -11, which becomes a
        // huge number and leaves without a table read.
        if (u32(selector) >= selectors) goto end_test;
        BLOCK(0x8010AFE4, 7);
        JUMP(case_table[u32(selector)])
        CASE(0x8010B000, 5) {
            if (q->x() >= 0x21E8) goto end_test;
            BLOCK(0x8010B014, 2);
            self->byte_72() = x_case_2;
            goto end_test;
        }
        CASE(0x8010B01C, 5) {
            if (q->x() < 0x2EB4) goto end_test;
            BLOCK(0x8010B030, 2);
            self->byte_72() = x_case_3;
            goto end_test;
        }
        CASE(0x8010B038, 5) {
            // The case's five-instruction gate test comes first, and the shared blocks follow it
            // up to 0x8010B04C + 0x80. The last argument is this case's own vector slot.
            RUN(0x8010B04C, 0x8010B0CC, gated_placing_case(self, q, 0x1FAF, -0x9FE, 0x40E6, 0x10));
            goto placing_done;
        }
        CASE(0x8010B0D4, 5) {
            RUN(0x8010B0E8, 0x8010B168, gated_placing_case(self, q, 0x25A1, -0x99C, 0x40E6, 0x20));
            goto placing_done;
        }
        CASE(0x8010B170, 7) {
            // A ceiling: z 0x3000 becomes 0x2F46 and is marked, while 0x2F46 itself passes.
            if (scratch_point->z() < 0x2F47) goto end_test;
            BLOCK(0x8010B18C, 7);
            mark_bound(self);
            scratch_point->z() = 0x2F46;
            goto end_test;
        }
        CASE(0x8010B1A8, 7) {
            // A floor: z below 0x2829 is raised to it and marked.
            if (scratch_point->z() >= 0x2829) goto end_test;
            BLOCK(0x8010B1C4, 7);
            mark_bound(self);
            scratch_point->z() = 0x2829;
            goto end_test;
        }
        CASE(0x8010B1E0, 5) {
            RUN(0x8010B1F4, 0x8010B274, gated_placing_case(self, q, 0x189A, -0x99C, 0x2904, 0x30));
            goto placing_done;
        }
        CASE(0x8010B27C, 20) {
            self->byte_64() |= placing_bit;
            set_point(0x40E7, -0x963, 0x31DC);
            // The triple gets fixed halves here instead of Q's position. The case then goes to the
            // end test directly, so it does not store placed into +0x66.
            self->triple_08()->x() = 0x3B54;
            self->triple_08()->y() = -0x80C;
            self->triple_08()->z() = 0x2C8F;
            CALL(resident_8006E3B0(self, self->triple_08()), 0x8010B2CC, 2);
            goto end_test;
        }
        CASE(0x8010B2D4, 5) {
            if (q->x() >= 0x259E) goto end_test;
            BLOCK(0x8010B2E8, 2);
            self->byte_72() = x_case_3;
            goto end_test;
        }
        CASE(0x8010B2F0, 5) {
            if (progress_800BF80F) {
                BLOCK(0x8010B304, 7);
                set_point(0x2910, -0x9FE, 0x1A1B);
            }
            JOIN(0x8010B320, 14);
            // The load stands apart from the store because 0x8010B328 is an entry point of its
            // own, which expects the value of +0x64 already in v0.
            v0 = self->byte_64();
            ENTRY(0x8010B328, 12);
            self->byte_64() = v0 | placing_bit;
            self->triple_08()->x() = q->x();
            self->triple_08()->y() = q->y();
            self->triple_08()->z() = q->z();
            CALL(resident_8006E3F4(self, self->triple_08()), 0x8010B358, 11);
            write_target(0x40, 0x2910, -0x9FE, 0x1A1B);
            CALL(resident_8006CEC4(scratch_point, sp + 0x40, target_call_a2), 0x8010B384, 2);
            goto placing_done;
        }
        CASE(0x8010B38C, 14) {
            place_from_q(self, q);
            CALL(resident_8006E3F4(self, self->triple_08()), 0x8010B3C4, 12);
            // The target's height follows Q: at Q's y -0x900 it is -0xA5A. The 16-bit sum wraps,
            // so the sign comes out right. This case has no gate and does not write the point
            // itself.
            write_target_y_last(0x50, 0x36AE, u16(q->y()) - 0x15A, 0x1C8B);
            CALL(resident_8006CEC4(scratch_point, sp + 0x50, target_call_a2), 0x8010B3F4, 2);
            goto placing_done;
        }
        CASE(0x8010B3FC, 5) {
            if (progress_800BF80F) {
                BLOCK(0x8010B410, 7);
                set_point(0x36D5, -0x87B, 0x1EDB);
            }
            JOIN(0x8010B42C, 14);
            place_from_q(self, q);
            CALL(resident_8006E3F4(self, self->triple_08()), 0x8010B464, 11);
            write_target(0x60, 0x36D5, -0x87B, 0x1EDB);
            CALL(resident_8006CEC4(scratch_point, sp + 0x60, target_call_a2), 0x8010B490, 2);
            goto placing_done;
        }
        // A jump to this address starts behind the gate above, so the point is not set to the
        // target first, even while the progress byte is set.
        ALSO(0x8010B42C);
        CASE(0x8010B498, 5) {
            if (progress_800BF80F) {
                BLOCK(0x8010B4AC, 7);
                set_point(0x3977, -0xA88, 0x1DB7);
            }
            JOIN(0x8010B4C8, 14);
            place_from_q(self, q);
            CALL(resident_8006E3F4(self, self->triple_08()), 0x8010B500, 12);
            // Here the vector's y comes from Q while the gate uses a fixed -0xA88. At Q's y -0x900
            // the vector has -0xB1C, so point and target can differ in y even after the gate has
            // set the point.
            write_target_y_last(0x70, 0x3977, u16(q->y()) - 0x21C, 0x1DB7);
            CALL(resident_8006CEC4(scratch_point, sp + 0x70, target_call_a2), 0x8010B530, 2);
            goto placing_done;
        }
        ALSO(0x8010B4C8);
        CASE(0x8010B538, 5) {
            if (q->x() < 0x4480) {
                BLOCK(0x8010B54C, 1);
                self->byte_72() = x_case_3;
            }
            JOIN(0x8010B550, 3);
            // The call is made on either side of the x test, which decides just the value in
            // +0x72.
            CALL(resident_800782F0(1, resident_800782F0_a1), 0x8010B55C, 2);
            goto end_test;
        }
        CASE(0x8010B564, 5) {
            if (q->x() < 0x4971) goto end_test;
            BLOCK(0x8010B578, 2);
            self->byte_72() = x_case_2;
            goto end_test;
        }
        CASE(0x8010B580, 21) {
            self->byte_64() |= placing_bit;
            // The point is set without a gate and no target vector is built, so resident_8006CEC4
            // is not called from this case.
            set_point(0x3768, -0x96A, 0x1F5E);
            self->triple_08()->x() = q->x();
            self->triple_08()->y() = q->y();
            self->triple_08()->z() = q->z();
            CALL(resident_8006E3F4(self, self->triple_08()), 0x8010B5D4, 1);
            v0 = placed;
            // v0 already holds the value to store, so the case joins one step later than the other
            // placing cases.
            goto store_byte_66;
        }
        // This address is the end test itself: a selector sent here changes neither the point nor
        // the triple.
        ALSO(0x8010B5DC);
        END_JUMP
    placing_done:
        v0 = placed;
    store_byte_66:
        JOIN(0x8010B5D8, 1);
        // The whole byte is replaced, not merged as mark_bound does.
        self->byte_66() = u8(v0);
    end_test:
        JOIN(0x8010B5DC, 4);
        v0 = end_test_value;
        // A non-zero +0x61 in Q overrides a 2 or 3 that an x case has just stored; with zero that
        // value stands.
        if (q->byte_61()) {
            BLOCK(0x8010B5EC, 1);
            self->byte_72() = end_test_value;
        }
        JOIN(0x8010B5F0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::scratch_point_routines

BODY(stage_e, func_8010AF6C, stage_e::scratch_point_routines::select_target());
