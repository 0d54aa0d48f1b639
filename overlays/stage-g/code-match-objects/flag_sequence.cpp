// The second code-match machine: the object answers a first code, waits on resident_80072E60 and on progress bytes
// 0x800BF816, 0x800BF818 and 0x800BF80F, answers a second code from the index that the first one left, and turns back
// to its base heading at the end.
#include "game/progress.h"
#include "overlays/stage-g/code-match-objects/code_match.h"

namespace stage_g::code_match {
namespace {

// Takes the object through six sub-states, at most one step per call, and wraps back to the first.
// The two code steps turn the main actor's half +0x6A into a code, compare it with the object's
// own and move on for a match or a mismatch alike, recording which in outcome. The steps between
// them wait for other code to change the progress bytes. Those bytes are global, so the index of
// an accepted first code is visible to every object that reaches the second code.
constexpr Table<u32> state_table{0x80109574}, first_code_cases{0x8010958C}, second_code_cases{0x801095AC};
// The bounds matter because the tables touch: 0x80109574 + 6 * 4 = 0x8010958C, where the
// first-code cases begin, and eight words further, at 0x801095AC, the second-code cases begin.
constexpr u32 sub_state_count = 6;

/// The values of progress_800BF818 that this machine writes as it takes each code, and those that it waits for.
struct Byte818 {
    // The odd values 1 and 3 are written here and the even values 2 and 4 are waited for but not
    // written here, so the machine stands still until something else answers. Values 5 and 6 open
    // a code step when the main actor's own fields do not.
    enum : u8 {
        first_code_accepted = 1,
        awaited_after_first = 2,
        second_code_accepted = 3,
        awaited_after_second = 4,
        opens_first_code = 5,
        opens_second_code = 6
    };
};

constexpr s32 acceptance_call_a0 = 23, end_of_turn_call_a0 = 24, call_80074590_a2 = 15;

/// a0: the object. Each call is one frame of the machine on sub-state +6; sub-states of 6 or more do nothing.
Answer flag_sequence_body() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    // The object and the main actor are held in saved registers because both are used again after
    // calls.
    constexpr Ref<CodeMatchObject> object{s0};
    constexpr Ref<MainActor> main{s1};
    constexpr Ref<MatchLinkRecord> linked{v1};
    // Several names share a register: index and code are both v1, while low, bits, id and clamped
    // are all a0. Writing one destroys the others, so the order of the steps below matters.
    constexpr Int sub_state{v1}, low{a0}, index{v1}, index_copy{a1}, bits{a0}, code{v1}, id{a0}, clamped{a0};
    // Each is the last case of its code_of_case run, the one that gives code 0: 0x80116D5C + 0x6C
    // = 0x80116DC8 and 0x80116F84 + 0x6C = 0x80116FF0.
    constexpr Address first_code_zero = 0x80116DC8, second_code_zero = 0x80116FF0;

    STORES(0x80116C18, 0x80116C24, 0x80116C28, 0x80116DF8, 0x80116E00, 0x80116E08, 0x80116E1C, 0x80116E3C, 0x80116E40,
           0x80116E74, 0x80116E78, 0x80116E7C, 0x80116E84, 0x80116E8C, 0x80116EC0, 0x80116F04, 0x80116F08, 0x80116F10,
           0x80117008, 0x80117018, 0x80117040, 0x80117044, 0x80117048, 0x80117050, 0x80117070, 0x8011707C, 0x801170B8,
           0x801170EC, 0x80117100, 0x80117110, 0x80117120, 0x8011713C, 0x80117170, 0x80117174);
    ROUTINE(0x80116C14, 11) {
        frame.open();
        object = a0;
        sub_state = object->sub_state();
        main = main_actor;
        v0 = 0x80110000;
        if (u32(sub_state) >= sub_state_count) goto leave;
        BLOCK(0x80116C40, 7);
        v0 = state_table[sub_state];
        v1 = state_table.address + (sub_state << 2);
        JUMP(v0)
        CASE(0x80116C5C, 5) {
            v1 = category_2;
            {
                // The half alone opens this step only if its category is 2 and byte_17B is 0. If
                // either fails, progress_800BF818 has to read 5, or the object stays in this
                // sub-state.
                const bool off_category = (s16(main->half_6A()) & category_bits) != category_2;
                v0 = progress_page;
                if (off_category) goto first_by_byte_818;
            }
            BLOCK(0x80116C70, 4);
            {
                const bool byte_17B_clear = main->byte_17B() == 0;
                v0 = progress_page;
                if (byte_17B_clear) goto index_first;
            }
        first_by_byte_818:
            BLOCK(0x80116C80, 4);
            v1 = progress_800BF818;
            v0 = Byte818::opens_first_code;
            if (v1 != Byte818::opens_first_code) goto leave;
        index_first:
            BLOCK(0x80116C90, 6);
            index = 0;
            // For 0x2046 the low bits are 6, which gives index 1, and bits 4 to 7 are 0x40. Bit 4
            // belongs to both masks: 0x2016 has low bits 0x16, which no test takes, so its index
            // is 0.
            low = main->half_6A() & index_bits;
            v0 = 5;
            index_copy = low;
            if (low == 5) goto first_indexed;
            // The chain's last test reads the copy in a1; it holds the same value.
            RUN(0x80116CA8, 0x80116D24, index_the_low_bits(low));
        first_indexed:
            JOIN(0x80116D28, 6);
            // The index must move to a1 now, because code_of_case leaves its result in v1; a1 is
            // also what gets stored for the second code.
            index_copy = index;
            bits = main->half_6A() & bits_4_to_7;
            v0 = 0x80110000;
            // Index 8 has no word in the table, so it goes directly to the case for code 0.
            if (u32(index_copy) >= 8) return continue_at(first_code_zero);
            BLOCK(0x80116D40, 7);
            v1 = first_code_cases.address + (index_copy << 2);
            v0 = first_code_cases[index_copy];
            RUN(0x80116D5C, 0x80116DC8, code_of_case(bits));
            JOIN(0x80116DCC, 4);
            a0 = code;
            v0 = object->expected_index();
            // A different index is no rejection: the object leaves with outcome and sub-state
            // unchanged and tests again on the next call. Only the right index with the wrong code
            // is rejected.
            if (index_copy != v0) goto leave;
            BLOCK(0x80116DDC, 4);
            {
                const bool other_code = object->expected_code() != a0;
                v0 = 1;
                if (other_code) goto reject_first;
            }
            BLOCK(0x80116DEC, 17);
            progress_800BF818 = Byte818::first_code_accepted;
            // Saved for the second code step, which does not derive the index again. Only an
            // acceptance writes it.
            progress_800BF817 = index_copy;
            scratch_1F8001C6 = 1;
            v1 = match_link_id_table.address;
            object->outcome() = accepted;
            id = match_link_id_table[a0];
            v0 = no_link_id;
            // The table is signed, so the stored -1 compares equal here. Such a code gets link 0,
            // which later makes the release step skip its write.
            if (id == no_link_id) goto no_link;
            BLOCK(0x80116E30, 2);
            CALL(resident_8007E038(id, link_call_a1), 0x80116E38, 2);
            object->link() = v0;
            goto linked_up;
        no_link:
            BLOCK(0x80116E40, 1);
            object->link() = 0;
        linked_up:
            JOIN(0x80116E44, 4);
            a0 = acceptance_call_a0;
            if (object->calls_80074590() == 0) goto first_call_made;
            BLOCK(0x80116E54, 3);
            CALL(resident_80074590(acceptance_call_a0, 0, call_80074590_a2), 0x80116E60);
        first_call_made:
            BLOCK(0x80116E60, 4);
            v1 = s16(main->half_6A());
            v0 = value_2009;
            a0 = main;
            // 0x2009 has low bits 9 and so index 7; for that value the main actor is left as it is
            // and only the object advances.
            if (v1 == value_2009) goto advance;
            BLOCK(0x80116E70, 2);
            main->byte_145() = 0;
            CALL(resident_80054198(main), 0x80116E78, 4);
            // The zeros are stored after the call, so they stand whatever the call does to these
            // fields.
            main->state() = 0;
            main->sub_state() = 0;
            main->byte_07() = 0;
            goto advance;
        reject_first:
            BLOCK(0x80116E88, 2);
            object->outcome() = rejected;
            goto advance;
        }
        CASE(0x80116E90, 2) {
            // Two conditions hold this step: a nonzero answer here and a nonzero
            // progress_800BF816. The call is repeated on each frame of the wait.
            CALL(resident_80072E60(object), 0x80116E98, 2);
            {
                const bool waiting = v0 == 0;
                v0 = progress_page;
                if (waiting) goto leave;
            }
            BLOCK(0x80116EA0, 4);
            v0 = progress_800BF816;
            a0 = object;
            if (v0 == 0) goto leave;
            BLOCK(0x80116EB0, 5);
            // Raised before the call, so resident_80072EFC sees the object already in sub-state 2.
            ++object->sub_state();
            CALL(resident_80072EFC(object), 0x80116EC4, 2);
            goto leave;
        }
        CASE(0x80116ECC, 6) {
            v0 = progress_page;
            v1 = progress_flags;
            a0 = progress_800BF818;
            v0 = Byte818::awaited_after_first;
            if (a0 != Byte818::awaited_after_first) goto leave;
            BLOCK(0x80116EE4, 4);
            v0 = progress_800BF80F;
            if (v0 != 0) goto leave;
            BLOCK(0x80116EF4, 5);
            v0 = object->sub_state() + 1;
            // linked is v1, so this load replaces what was read into v1 above, and the zero test
            // below is on the link: without a linked record there is nothing to release.
            linked = object->link();
            object->sub_state() = v0;
            if (v1 == 0) goto leave;
            BLOCK(0x80116F08, 3);
            // a0 still holds progress_800BF818, just tested to be 2, which is the release value.
            // The link is then dropped so that the record is not written through it again.
            linked->byte_04() = a0;
            object->link() = 0;
            goto leave;
        }
        CASE(0x80116F14, 5) {
            v1 = category_2;
            {
                // The same gate as for the first code, except that the progress byte has to read
                // 6.
                const bool off_category = (s16(main->half_6A()) & category_bits) != category_2;
                v0 = progress_page;
                if (off_category) goto second_by_byte_818;
            }
            BLOCK(0x80116F28, 4);
            {
                const bool byte_17B_clear = main->byte_17B() == 0;
                v0 = progress_page;
                if (byte_17B_clear) goto code_second;
            }
        second_by_byte_818:
            BLOCK(0x80116F38, 4);
            v1 = progress_800BF818;
            v0 = Byte818::opens_second_code;
            if (v1 != Byte818::opens_second_code) goto leave;
        code_second:
            // The second code comes from the index that the first one left, with the bits that hold now.
            BLOCK(0x80116F48, 7);
            v1 = main->half_6A();
            // The index is not compared with expected_index again; only the code decides. The bits
            // are read afresh, so the second code can differ from the first for the same index.
            a1 = progress_800BF817;
            bits = v1 & bits_4_to_7;
            v0 = 0x80110000;
            if (u32(a1) >= 8) return continue_at(second_code_zero);
            BLOCK(0x80116F64, 8);
            v1 = second_code_cases.address + (a1 << 2);
            JUMP_OUT(second_code_cases[a1], v0)
            END_JUMP
            RUN(0x80116F84, 0x80116FF0, code_of_case(bits));
            JOIN(0x80116FF4, 4);
            {
                const bool other_code = object->expected_code() != code;
                v0 = progress_page;
                if (other_code) goto reject_second;
            }
            BLOCK(0x80117004, 6);
            v1 = Byte818::second_code_accepted;
            progress_800BF818 = Byte818::second_code_accepted;
            v0 = object->calls_80074590();
            // This also replaces a rejection from the first code, so an object that failed the
            // first can still end as accepted.
            object->outcome() = accepted;
            if (v0 == 0) goto second_call_made;
            BLOCK(0x8011701C, 4);
            CALL(resident_80074590(acceptance_call_a0, 0, call_80074590_a2), 0x8011702C);
        second_call_made:
            BLOCK(0x8011702C, 4);
            v1 = s16(main->half_6A());
            v0 = value_2009;
            a0 = main;
            if (v1 == value_2009) goto advance;
            BLOCK(0x8011703C, 2);
            main->byte_145() = 0;
            CALL(resident_80054198(main), 0x80117044, 4);
            main->state() = 0;
            main->sub_state() = 0;
            main->byte_07() = 0;
            goto advance;
        reject_second:
            // Only while the outcome is still 0 (accepted): the heading is snapped to the base heading.
            BLOCK(0x80117054, 4);
            {
                // An object already rejected at the first code keeps its heading; it only has its
                // outcome stored again.
                const bool not_accepted = object->outcome() != accepted;
                v0 = rejected;
                if (not_accepted) goto mark_rejected;
            }
            BLOCK(0x80117064, 4);
            v0 = object->base_heading();
            object->heading() = v0;
            CALL(resident_800517F8(object), 0x80117074, 1);
            v0 = rejected;
        mark_rejected:
            JOIN(0x80117078, 2);
            object->outcome() = rejected;
            goto advance;
        }
        CASE(0x80117080, 6) {
            v0 = progress_page;
            a0 = progress_flags;
            v1 = progress_800BF818;
            v0 = Byte818::awaited_after_second;
            // The second code's acceptance wrote 3, so this waits for the change to 4 and then for
            // progress_800BF80F to read 0.
            if (v1 != Byte818::awaited_after_second) goto leave;
            BLOCK(0x80117098, 4);
            v0 = progress_800BF80F;
            if (v0 != 0) goto leave;
        advance:
            // Shared by both code steps, accepted or rejected, and by this wait: each moves
            // exactly one sub-state on.
            BLOCK(0x801170A8, 5);
            v0 = object->sub_state() + 1;
            object->sub_state() = v0;
            goto leave;
        }
        CASE(0x801170BC, 4) {
            // The clamp needs a real crossing. Falling from 0x100, four calls reach 0 without
            // setting clamped; the fifth gives -0x40, stores 0 and sets it. An offset that is
            // already 0 ends the turn on its first call.
            RUN(0x801170CC, 0x80117124, step_heading_offset(object, clamped));
            JOIN(0x80117128, 6);
            v0 = object->base_heading();
            v1 = object->heading_offset();
            // With base 0x400 and offset 0xC0 the heading is 0x340, so a falling positive offset
            // raises the heading toward the base. It is written before the clamp test, so the last
            // frame lands exactly on the base.
            v0 = v0 - v1;
            object->heading() = v0;
            if (clamped == 0) goto leave;
            BLOCK(0x80117140, 4);
            {
                // Only an accepted object with calls_80074590 set makes the closing call; a
                // rejected one ends its turn without it.
                const bool not_accepted = object->outcome() != accepted;
                v0 = turned_back;
                if (not_accepted) goto end_turn;
            }
            BLOCK(0x80117150, 4);
            a0 = end_of_turn_call_a0;
            if (object->calls_80074590() == 0) goto end_call_made;
            BLOCK(0x80117160, 3);
            CALL(resident_80074590(end_of_turn_call_a0, 0, call_80074590_a2), 0x8011716C);
        end_call_made:
            BLOCK(0x8011716C, 1);
            // The call may have changed v0, so the value is loaded again before the paths join.
            v0 = turned_back;
        end_turn:
            JOIN(0x80117170, 2);
            // Back to the first code, with an outcome that is neither accepted nor rejected, so
            // the object can answer again.
            object->sub_state() = first_code;
            object->outcome() = turned_back;
        }
        END_JUMP
    leave:
        JOIN(0x80117178, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::code_match

BODY(stage_g, func_80116C14, stage_g::code_match::flag_sequence_body());
