// The vertical contact handler of the main actor contact pass. On its widened path the listed record's extents are
// widened for the test, and a contact damps the main actor's +0x44, lowers its +0x4A within bounds (or its y,
// while scratch_1F800094 is set) and may make the state step. Records whose byte +3 is 8 take the short path, which
// damps the main actor's +0x44, moves its y by a sixteenth of the overlap and clears byte 0x800BF81E.
#include "overlays/stage-e/main-actor-contacts/contacts.h"

namespace stage_e_contacts {
namespace {

constexpr u8 short_path_value = 8;  // of record B's +3
constexpr u16 wider_bit = 0x0040;   // in MainActor::half_17E: the extents are widened by 400, not 200
constexpr int widening = 200, wide_widening = 400;
constexpr int overlap_addend = 0x12C;
constexpr s16 highest_4A = 0x280, lowest_4A = -0x3E00, lowest_4A_from_500 = -0x2800;
constexpr s16 overlap_500 = 0x1F4;
constexpr int resident_80074590_a0 = 0x25;
// The values of +0x46 that lead to the state step, and the state it asks for.
constexpr int first_step_value = 0x13, step_values = 3;
constexpr u8 more_step_values[] = {0xCA, 0xE5, 0xE6};
constexpr int step_state = 0x12, step_state_a2 = 4;
constexpr u8 contact_value_1 = 1, contact_value_4 = 4;  // what progress_800BF848 receives

constexpr Int answer{v0}, overlap{s2}, lowered{v0}, byte_46{v0}, widened_86{v0};

/// Damps the main actor's +0x44 by a quarter, rounding toward minus infinity.
void damp_44(Ptr<MainActor> actor) {
    const u16 v = actor->half_44();
    actor->half_44() = v - (s16(v) >> 2);
}

Answer vertical_contact() {
    constexpr Frame frame{0x28, 0x10, s0, s2, ra, s4, s3, s1};
    constexpr Ref<MainActor> actor{s0};
    constexpr Ref<Actor> record_b{s1};
    constexpr Int saved_84{s3}, saved_86{s4};

    ROUTINE(0x8010D90C, 14) {
        frame.open();
        actor = a0, s2 = progress_flags, record_b = a1;
        if (progress_800BF80D != 0) goto finish;
        BLOCK(0x8010D944, 4);
        if (progress_800BF80A != 0) goto finish;
        BLOCK(0x8010D954, 4);
        if (record_b->byte_03() == short_path_value) {
            BLOCK(0x8010D964, 2);
            CALL(resident_80022F04(actor, record_b), 0x8010D96C, 2);
            if (!answer) goto finish;
            BLOCK(0x8010D974, 4);
            if (scratch_1F800094 != 0) goto finish;
            BLOCK(0x8010D984, 23);
            damp_44(actor);
            actor->fine_y() += (s32(u16(actor->second_vertical_extent()) - u16(actor->first_vertical_extent())
                                    + u16(record_b->second_vertical_extent()) - u16(record_b->first_vertical_extent())
                                    + u16(record_b->y()) - u16(actor->y()))
                                << 16)
                               >> 4;
            progress_800BF81E = 0;
            goto finish;
        }

        BLOCK(0x8010D9E0, 5);  // the extents widened for the test, and given back after it
        saved_84 = u16(record_b->first_vertical_extent()), saved_86 = u16(record_b->second_vertical_extent());
        if (actor->byte_78() == 0) {
            BLOCK(0x8010D9F4, 5);
            if (actor->half_17E() & wider_bit) {
                BLOCK(0x8010DA08, 4);
                record_b->first_vertical_extent() = saved_84 + wide_widening;
                widened_86 = saved_86 + wide_widening;
                goto store_86;
            }
            BLOCK(0x8010DA18, 4);
            record_b->first_vertical_extent() = saved_84 + widening;
            widened_86 = u16(record_b->second_vertical_extent()) + widening;
        store_86:
            JOIN(0x8010DA28, 2);
            record_b->second_vertical_extent() = widened_86;
        }
        JOIN(0x8010DA30, 2);
        CALL(resident_80022F04(actor, record_b), 0x8010DA38, 2);
        if (!answer) goto give_back;
        BLOCK(0x8010DA40, 14);
        progress_800BF81E = 0;
        {
            const u16 a_84 = actor->first_vertical_extent();
            const u16 b_84 = record_b->first_vertical_extent();
            const u16 b_y = record_b->y();
            overlap = a_84 + b_84 + overlap_addend - (b_y - u16(actor->y()));
        }
        if (scratch_1F800090 != 0) {
            BLOCK(0x8010DA78, 3);
            progress_800BF848 = at<u8>(scratch_1F800090.address);
            goto damp;
        }
        BLOCK(0x8010DA84, 6);
        progress_800BF848 = contact_value_1;
        if (actor->byte_78() != 0) goto damp;
        BLOCK(0x8010DA9C, 4);
        CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x8010DAAC, 1);
    damp:
        JOIN(0x8010DAB0, 7);
        damp_44(actor);
        if (scratch_1F800094 != 0) {
            BLOCK(0x8010DACC, 8);
            actor->half_50() = 0;
            actor->half_4A() = 0;
            actor->fine_y() -= (overlap << 16) >> 4;
            goto give_back;
        }
        BLOCK(0x8010DAEC, 9);
        lowered = u16(actor->half_4A()) - 2 * overlap;
        actor->half_4A() = lowered;
        if (s16(lowered) > highest_4A) {
            BLOCK(0x8010DB10, 2);
            lowered = highest_4A;
            goto bound;
        }
        BLOCK(0x8010DB18, 4);
        if (s16(overlap) < overlap_500) {
            BLOCK(0x8010DB28, 2);
            if (!(s16(lowered) < lowest_4A)) goto bounded;
            BLOCK(0x8010DB30, 2);
            lowered = lowest_4A;
            goto bound;
        }
        BLOCK(0x8010DB38, 3);
        if (!(s16(lowered) < lowest_4A_from_500)) goto bounded;
        lowered = lowest_4A_from_500;
    bound:
        BLOCK(0x8010DB44, 1);
        actor->half_4A() = lowered;
    bounded:
        JOIN(0x8010DB48, 6);
        byte_46 = actor->byte_46();
        if (u32(byte_46 - first_step_value) < step_values) goto step_value;
        BLOCK(0x8010DB60, 4);
        if (byte_46 == more_step_values[0]) goto step_value;
        BLOCK(0x8010DB70, 2);
        if (byte_46 == more_step_values[1]) goto step_value;
        BLOCK(0x8010DB78, 2);
        if (byte_46 != more_step_values[2]) goto give_back;
        BLOCK(0x8010DB80, 1);
    step_value:
        JOIN(0x8010DB84, 4);
        if (scratch_1F800090 == 0) goto change_state;
        BLOCK(0x8010DB94, 4);
        if (actor->byte_145() == 1) goto flag_instead;
    change_state:
        BLOCK(0x8010DBA4, 4);
        CALL(resident_object_change_state(actor, step_state, step_state_a2), 0x8010DBB4, 2);
        goto give_back;
    flag_instead:
        BLOCK(0x8010DBBC, 2);
        progress_800BF848 = contact_value_4;
    give_back:
        JOIN(0x8010DBC4, 1);
        record_b->first_vertical_extent() = saved_84;
        JOIN(0x8010DBC8, 1);
        record_b->second_vertical_extent() = saved_86;
    finish:
        JOIN(0x8010DBCC, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_contacts

BODY(stage_e, func_8010D90C, stage_e_contacts::vertical_contact());
