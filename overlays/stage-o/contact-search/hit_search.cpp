// The search of the second descriptor's second list for the record that a subject touches: each active listed
// record meets the test that its type byte selects, and a hit marks the record, sets the subject's contact bytes and,
// for most types, ends the walk. The answer is the hit word, which a miss leaves as it was.
#include "game/contact.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"
#include "game/resident.h"
#include "game/stage-o/routines.h"
#include "game/stage-o/subject_record.h"

namespace stage_o::contact_search {
namespace {

/// Taken from the sum of the two reaches for the subject's contact offset after a type-1 hit.
constexpr s32 reach_sum_less = 12;
/// The subject's contact kind after a hit of type 1 or 71, and after one of type 17.
constexpr u8 contact_kind_1 = 1, contact_kind_3 = 3;

/// a0: the subject. Answers the word in hit_record_ptr.
Answer search_hit() {
    constexpr Frame frame{48, 16, s1, s4, ra, s5, s3, s2, s0};
    constexpr Ref<SubjectRecord> subject{s1};
    constexpr Entry entry{s4};
    constexpr Ref<Actor> listed{s0};
    constexpr Int one{s2};
    constexpr Int type{v1};

    ROUTINE(0x8010B888, 17) {
        frame.open();
        entry = lists_1->list_b();
        v0 = lists_1->count_b();
        object_pass_cursor = v0;
        subject = a0;
        if (u8(v0) == 0) goto finish;
        BLOCK(0x8010B8CC, 3);
        s3 = scratchpad, one = 1, s5 = scratchpad;
        do {
            JOIN(0x8010B8D8, 9);
            if (!take_active(entry, listed)) goto skipped;
            BLOCK(0x8010B8FC, 4);
            type = listed->type_02();
            if (type == ListedType::tilted_slab) goto tilted_slab_entry;
            BLOCK(0x8010B90C, 2);
            if (s32(type) >= 9) goto type_9_or_more;
            BLOCK(0x8010B914, 2);
            if (type == ListedType::type_1) goto type_1_entry;
            BLOCK(0x8010B91C, 2);
            goto skipped;
        type_9_or_more:
            BLOCK(0x8010B924, 2);
            if (type == ListedType::solid_upright_cylinder) goto type_17_entry;
            BLOCK(0x8010B92C, 2);
            if (type == ListedType::type_71) goto type_71_entry;
            BLOCK(0x8010B934, 2);
            goto skipped;
        type_17_entry:
            BLOCK(0x8010B93C, 4);
            CALL(resident_80024BD8(subject, listed, listed->link_word(0)), 0x8010B94C, 2);
            if (v0 == 0) goto skipped;
            BLOCK(0x8010B954, 6);
            listed->flag_29() = one;
            subject->contact_kind() = contact_kind_3;
            hit_record_ptr = listed;
            end_walk();
            goto next;
        tilted_slab_entry:
            BLOCK(0x8010B96C, 4);
            CALL(test_slab_end_grip(subject, listed, listed->link_word(0)), 0x8010B97C, 2);
            goto next;
        type_1_entry:
            BLOCK(0x8010B984, 4);
            CALL(resident_80024BD8(subject, listed, listed->link_word(0)), 0x8010B994, 2);
            if (v0 == 0) goto skipped;
            BLOCK(0x8010B99C, 11);
            {
                const u16 listed_reach = listed->reach();
                listed->flag_29() = one;
                const u16 subject_reach = subject->reach();
                subject->contact_kind() = contact_kind_1;
                subject->byte_15C() = 0;
                hit_record_ptr = listed;
                end_walk();
                subject->contact_offset() = listed_reach + subject_reach - reach_sum_less;
            }
            goto next;
        type_71_entry:
            BLOCK(0x8010B9C8, 4);
            CALL(test_support_contact(subject, listed, listed->link_word(0)), 0x8010B9D8, 2);
            if (v0 == 0) goto skipped;
            BLOCK(0x8010B9E0, 4);
            hit_record_ptr = listed;  // the test has ended the walk itself
            subject->byte_15C() = 0;
            subject->contact_kind() = contact_kind_1;
            listed->flag_29() = one;
        skipped:
            JOIN(0x8010B9F0, 1);
        next:
            JOIN(0x8010B9F4, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x8010BA04, 11);
        v0 = hit_record_ptr;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::contact_search

BODY(stage_o, func_8010B888, stage_o::contact_search::search_hit());
