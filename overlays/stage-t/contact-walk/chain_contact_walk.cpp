// The records of the primary chain against list 1: kind-12 objects go to one resident call with them,
// kind-18 objects to another and then the contact test, kind-32 objects only to the test. On contact a chain record of
// kind 3 or 9 meets the object through the first contact routine and any other through the second, which also sets
// the object's contact flag; an answer without bit 0x80 ends the chain record's walk.
#include "game/chain_record.h"
#include "game/contact.h"
#include "game/object_walk.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_t::contact_walk {
namespace {

/// The kinds of list 1's objects that the chain records meet.
struct ObjectKind {
    enum : s32 { kind_12 = 12, kind_18 = 18, kind_32 = 32 };
};

/// Chain records of these kinds meet an object through the first contact routine; the others through the second.
constexpr s32 kind_3 = 3, kind_9 = 9;

/// In the contact flag of an object with which the second contact routine was used.
constexpr u8 flag_after_8001E860 = 1;

constexpr s32 a2_of_800216B4 = 0;  // what resident_800216B4 is given in a2

/// The scratchpad as the walk reaches it, through the cursor base 0x1F800000 that it keeps in s3. The flow controller
/// enters the walk at the test of a contact routine's answer with a base of its own, and the walk then goes on through
/// that.
struct CursorBase : Record {
    NESTED(ObjectListDesc, descriptor_1, 0x148)
    FIELD(u8, cursor, 0x182)
};

Answer walk_primary_chain_contacts() {
    constexpr Frame frame{40, 16, ra, s3, s2, s1, s0};
    constexpr Ref<Actor> object{s0};
    constexpr Ref<ChainRecord> chain{s1};
    constexpr Entry entry{s2};
    constexpr Ref<CursorBase> cursor_base{s3};
    constexpr Int kind{v1}, answer{v0};

    ROUTINE(0x801092E8, 9) {
        v0 = lists_1->wide_count_a();  // the count with the byte after it
        frame.open();
        if (v0 == 0) goto finish;
        BLOCK(0x8010930C, 5);
        chain = primary_object_ptr;
        cursor_base = scratchpad;
        if (chain == 0) goto finish;
        do {
            BLOCK(0x80109320, 5);
            if (!(chain->flags() & ActorFlag::active)) goto next_chain_record;
            BLOCK(0x80109334, 4);
            if (chain->contact_flag() != 0) goto next_chain_record;
            BLOCK(0x80109344, 8);
            if (!begin_list_a(entry, cursor_base->descriptor_1(), cursor_base->cursor())) goto next_chain_record;
            do {
                BLOCK(0x80109364, 9);
                take_next(entry, object, cursor_base->cursor());
                if (!(object->flags() & ActorFlag::active)) goto next_object;
                BLOCK(0x80109388, 4);
                if ((kind = object->kind()) == ObjectKind::kind_18) goto call_then_test;
                BLOCK(0x80109398, 2);
                if (kind > ObjectKind::kind_18) goto above;
                BLOCK(0x801093A0, 3);
                if (kind == ObjectKind::kind_12) goto single_call;
                BLOCK(0x801093AC, 2);
                goto next_object;
            above:
                BLOCK(0x801093B4, 2);
                if (kind == ObjectKind::kind_32) goto test;
                BLOCK(0x801093BC, 2);
                goto next_object;

            single_call:
                BLOCK(0x801093C4, 3);
                CALL(resident_80023618(chain, object), 0x801093D0, 2);
                goto next_object;
            call_then_test:
                BLOCK(0x801093D8, 4);
                CALL(resident_800216B4(chain, object, a2_of_800216B4), 0x801093E8);  // comes back to the test
            test:
                BLOCK(0x801093E8, 3);
                CALL(resident_80022F04(chain, object), 0x801093F4, 2);
                if (answer == 0) goto next_object;
                BLOCK(0x801093FC, 4);
                if ((kind = chain->kind()) == kind_3) goto call_8001DC9C;
                BLOCK(0x8010940C, 2);
                if (kind != kind_9) goto call_8001E860;
            call_8001DC9C:
                BLOCK(0x80109414, 5);
                CALL(resident_8001DC9C(chain, object, 0, 0), 0x80109428, 2);
                answer = answer & ReactionAnswer::goes_on;  // in the delay slot of the jump to the test
                goto answered;
            call_8001E860:
                BLOCK(0x80109430, 5);
                CALL(resident_8001E860(chain, object, 0, 0), 0x80109444, 3);
                object->contact_flag() = flag_after_8001E860;
                answer = answer & ReactionAnswer::goes_on;
            answered:
                JOIN(0x80109450, 2);  // stage-t-01's secondary entry, to which the flow controller leaves
                if (answer != 0) goto next_object;
                BLOCK(0x80109458, 2);
                cursor_base->cursor() = 0;  // the chain record's walk ends after this object
            next_object:
                JOIN(0x80109460, 4);
            } while (cursor_base->cursor() != 0);
        next_chain_record:
            BLOCK(0x80109470, 4);
        } while ((chain = chain->next()));
    finish:
        BLOCK(0x80109480, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_t::contact_walk

BODY(stage_t, func_801092E8, stage_t::contact_walk::walk_primary_chain_contacts());
BODY(stage_u, func_801096E8, stage_t::contact_walk::walk_primary_chain_contacts());
