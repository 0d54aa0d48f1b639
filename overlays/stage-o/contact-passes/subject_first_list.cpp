// A subject record against the first list: the listed record's type picks the reaction, each written out here though
// the overlay also holds it as a routine of its own.
#include "overlays/stage-o/contact-passes/contact_passes.h"

namespace stage_o::contact_passes {
namespace {

constexpr s32 resident_8001F40C_a2 = 1, resident_8001FF7C_a3 = 1;
constexpr s32 resident_80022D08_a3 = 0;

/// a0: the subject. v0 is left with what the last step put there.
Answer subject_against_first_list() {
    constexpr Frame frame{40, 16, s1, s2, ra, s3, s0};
    constexpr Ref<Actor> subject{s1};
    constexpr Entry entry{s2};
    constexpr Ref<Actor> listed{s0};
    constexpr Int type{v1}, below_89{v0}, answer{v0};

    ROUTINE(0x8010AFF8, 15) {
        frame.open();
        {
            const bool empty = !begin_list_a(entry, lists_0);
            subject = a0;
            if (empty) goto finish;
        }
        BLOCK(0x8010B034, 1);
        s3 = scratchpad;
        do {
            JOIN(0x8010B038, 9);
            if (!take_active(entry, listed)) goto skipped;
            BLOCK(0x8010B05C, 4);
            type = listed->type_02();
            below_89 = s32(type) < FirstListType::type_88 + 1;
            if (type == FirstListType::type_88) goto type_88_contact;
            BLOCK(0x8010B06C, 2);  // also an entry of its own, with v0 and v1 as the tree leaves them
            if (below_89 == 0) goto above_88;
            BLOCK(0x8010B074, 2);
            if (type == FirstListType::type_64) goto type_64_contact;
            BLOCK(0x8010B07C, 2);
            goto next;
        above_88:
            BLOCK(0x8010B084, 3);
            if (type == FirstListType::type_103) goto type_103_reaction;
            BLOCK(0x8010B090, 2);
            if (type == FirstListType::type_209) goto type_209_reaction;
            BLOCK(0x8010B098, 2);
            goto next;
        type_64_contact:
            BLOCK(0x8010B0A0, 4);
            CALL(resident_8001F40C(subject, listed, resident_8001F40C_a2), 0x8010B0B0, 2);
            if (s32(answer) < 0) goto next;
            BLOCK(0x8010B0B8, 5);
            CALL(resident_8001FF7C(subject, listed, answer, resident_8001FF7C_a3), 0x8010B0CC, 2);
            goto next;
        type_88_contact:
            BLOCK(0x8010B0D4, 3);
            CALL(resident_80022F04(subject, listed), 0x8010B0E0, 2);
            if (answer == 0) goto skipped;
            BLOCK(0x8010B0E8, 9);
            note_contact_direction(subject);
            CALL(resident_80022D08(subject, listed, 1, resident_80022D08_a3), 0x8010B10C, 2);
            goto next;
        type_103_reaction:
            BLOCK(0x8010B114, 3);
            CALL(react_to_object_record(subject, listed), 0x8010B120, 2);
            goto next;
        type_209_reaction:
            BLOCK(0x8010B128, 3);
            CALL(resident_80022F04(subject, listed), 0x8010B134, 2);
            if (answer == 0) goto skipped;
            BLOCK(0x8010B13C, 2);
            listed->flag_byte() = 1;
        skipped:
            JOIN(0x8010B144, 1);
        next:
            JOIN(0x8010B148, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x8010B158, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::contact_passes

BODY(stage_o, func_8010AFF8, stage_o::contact_passes::subject_against_first_list());
