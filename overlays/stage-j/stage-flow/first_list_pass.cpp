// The main actor against the active records of the first list: on a touch of a record of kind 73 or 75 the actor's
// +0x2B takes the direction that the scratchpad then holds and resident_80022D08 is handed both records, kind 73 first
// calling resident_80058304 and reading the progress byte 0x800BFAD6; the kind-101 records go to
// react_to_object_record.
#include "game/compare_tree.h"
#include "game/contact.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-j/routines.h"

namespace stage_j::stage_flow {
namespace {

/// The kinds of the first list that the main actor reacts to.
struct FirstListKind {
    enum : s32 {
        kind_73 = 73,  // its touch goes to resident_80058304 first, and on only while progress byte 0x800BFAD6 is 0
        kind_75 = 75,
        kind_101 = 101,  // react_to_object_record
    };
};

constexpr s32 touch_argument = 1;  // what resident_80058304 is handed at a touch

/// a0: the main actor.
Answer first_list_pass() {
    constexpr Frame frame{48, 16, s2, s1, ra, s5, s4, s3, s0};
    constexpr Ref<MainActor> actor{s1};
    constexpr Entry entry{s2};
    constexpr Ref<Actor> object{s0};
    constexpr Int kind{v1};

    STORES(0x8010A0CC, 0x8010A0D4, 0x8010A0E8, 0x8010A0EC, 0x8010A0F0, 0x8010A0F4, 0x8010A0F8, 0x8010A0FC, 0x8010A128,
           0x8010A1E4);
    ROUTINE(0x8010A0C8, 17) {
        frame.open(2);
        {
            const bool listed = begin_list_a(entry, lists_0);
            actor = a0;
            frame.save_from(2);
            if (!listed) goto finish;
        }
        BLOCK(0x8010A10C, 4);
        s3 = s4 = scratchpad, s5 = area_number.address;  // 0x800BFAD6 is read through area_number's page
        do {
            JOIN(0x8010A11C, 9);
            if (!take_active(entry, object)) goto next;
            BLOCK(0x8010A140, 4);
            kind = object->kind();
            RUN(0x8010A150, 0x8010A174,
                section::pass_split_tree_of_three_keys(kind, FirstListKind::kind_75, FirstListKind::kind_73,
                                                       FirstListKind::kind_101));
            SELECT(kind)
            WHEN(FirstListKind::kind_73) {
                BLOCK(0x8010A17C, 3);
                CALL(resident_80022F04(actor, object), 0x8010A188, 2);
                if (v0 == 0) goto next;
                BLOCK(0x8010A190, 3);
                CALL(resident_80058304(actor, touch_argument), 0x8010A19C, 4);
                if (progress_800BFAD6 != 0) goto next;
                BLOCK(0x8010A1AC, 2);
                goto touched;
            }
            WHEN(FirstListKind::kind_75) {
                BLOCK(0x8010A1B4, 3);
                CALL(resident_80022F04(actor, object), 0x8010A1C0, 2);
                if (v0 == 0) goto next;
                BLOCK(0x8010A1C8, 1);
                goto touched;
            }
            WHEN(FirstListKind::kind_101) {
                BLOCK(0x8010A1F0, 3);
                CALL(react_to_object_record(actor, object), 0x8010A1FC, 1);
            }
            goto next;

        touched:
            JOIN(0x8010A1CC, 7);
            note_contact_direction(actor);
            CALL(resident_80022D08(actor, object, 1, 0), 0x8010A1E8, 2);
        next:
            JOIN(0x8010A200, 4);
        } while (object_pass_cursor != 0);

    finish:
        BLOCK(0x8010A210, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::stage_flow

BODY(stage_j, func_8010A0C8, stage_j::stage_flow::first_list_pass());
