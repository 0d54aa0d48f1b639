// The hand-over check: on a button press, the actor of the actor set takes up the event that the object pass has
// posted, with its partner. It answers 0 when it takes nothing, 1 when a partner of list 0 is ready for the
// caller to perform the hand-over, and 2 when it has set the actor's state itself. Stages G and I hold the same check
// at their own addresses.
#include "game/actor_set.h"
#include "game/object_lists.h"

namespace stage_f::hand_over {
namespace {

constexpr s16 exactly_1000 = PendingEvent::code_1000;

constexpr u8 state_31 = 0x1F, list_1_sub_state = 6, list_1_byte_61 = 0x80;
constexpr u8 ready_in_list_0 = 2, ready_in_list_1 = 1, taken = 3;  // the hand-over byte
constexpr u8 list_0_class = 9, list_1_class = 4, list_1_kind_low = 14, list_1_kinds = 2;
constexpr u8 partner_flags_1000 = 5;  // its flag byte, once the event 0x1000 has taken it

/// What each hand-over writes to the progress_flags byte 0x800BF840: for the event 0x1000 itself, for another event of
/// bit 0x1000, for a partner taken from list 0 and for one taken from list 1.
enum Written800BF840 : u8 { on_event_1000 = 0x89, on_other_event_1000 = 0x8B, on_list_0 = 0x8C, on_list_1 = 0x8D };

/// One routine in five bodies, since its blocks are targets of jumps: the entry, the event with bit 0x1000, the two
/// takings and the walks of the two lists. The registers carry the actor and the scratchpad's base from one to the
/// next.
Answer check_hand_over() {
    constexpr Ref<ActorSetActor> actor{a3};
    constexpr Int base{a0}, walk_base{a1}, taking_base{t3}, answer{v0}, left{v0}, wanted{t0};
    constexpr Ref<PartnerRecord> record{a0}, partner{v0};
    constexpr Var<u16> event{v1};
    constexpr Var<s16> event_again{v1};
    constexpr Var<u8> flags{v0};
    constexpr Cursor<ObjectListEntry> entry{a2};

    ROUTINE(0x8010D84C, 5) {
        actor = a0;
        base = scratchpad;
        if (actor->hand_over_pause() == 0) goto at_0x8010D868;
        BLOCK(0x8010D860, 2);
        return ret(HandOver::nothing);

        // An event with bit 0x1000: the check sets the actor's state itself, with the pending partner.
        BLOCK(0x8010D868, 5);
        event = pending_event;
        walk_base = base;
        if ((event & PendingEvent::code_1000) == 0) goto at_0x8010D944;
        BLOCK(0x8010D87C, 13);
        partner = pending_partner;
        actor->state() = state_31;
        actor->sub_state() = 0;
        event = pending_event;
        actor->event_code() = event;
        actor->partner() = partner;
        if (s16(event) != exactly_1000) goto other_event;
        BLOCK(0x8010D8B0, 7);
        partner = pending_partner;
        progress_800BF840 = on_event_1000;
        partner->flags() = partner_flags_1000;
        goto state_is_set;
    other_event:
        BLOCK(0x8010D8CC, 2);
        progress_800BF840 = on_other_event_1000;
    state_is_set:
        JOIN(0x8010D8D4, 2);
        return ret(HandOver::state_set);

        // A partner of list 0 is taken: the caller performs the hand-over.
        BLOCK(0x8010D8DC, 8);
        record->hand_over() = answer;
        actor->partner() = pending_partner;
        progress_800BF840 = on_list_0;
        return ret(HandOver::partner_taken);

        // A record of list 1 is taken: the actor goes into state 0x1F at sub-state 6, with the pending partner.
        BLOCK(0x8010D8FC, 18);
        record->hand_over() = answer;
        progress_800BF840 = on_list_1;
        partner = pending_partner;
        actor->byte_61() = list_1_byte_61;
        actor->state() = state_31;
        actor->sub_state() = list_1_sub_state;
        event = pending_event;
        actor->partner() = partner;
        actor->event_code() = event;
        return ret(HandOver::state_set);

        // The event 0x4000: the pending partner must be ready in list 0.
        BLOCK(0x8010D944, 5);
        if (s16(event) != s16(PendingEvent::code_4000)) goto list_1_events;
        BLOCK(0x8010D958, 9);
        entry = object_list_desc[0]->list_b();
        left = object_list_desc[0]->count_b();
        object_pass_cursor = left;
        if (left == 0) goto list_1_events;
        BLOCK(0x8010D97C, 5);
        wanted = pending_partner;
    list_0:
        JOIN(0x8010D990, 8);
        --object_pass_cursor;
        record = entry->actor();
        ++entry;
        if (record->class_0C() != list_0_class) goto list_0_passed_over;
        BLOCK(0x8010D9B0, 5);
        flags = record->flags();
        if ((flags & ActorFlag::bit_0x01) == 0) goto list_0_passed_over;
        BLOCK(0x8010D9C4, 2);
        if ((flags & ActorFlag::flag_0x02) != 0) goto list_0_passed_over;
        BLOCK(0x8010D9CC, 4);
        if (record->hand_over() != ready_in_list_0) goto list_0_passed_over;
        BLOCK(0x8010D9DC, 2);
        answer = taken;
        taking_base = scratchpad;  // the walk's own, whatever a1 holds: the taking relies on it
        if (word(record) == u32(wanted)) goto at_0x8010D8DC;
        BLOCK(0x8010D9E4, 1);
    list_0_passed_over:
        JOIN(0x8010D9E8, 4);
        if (object_pass_cursor != 0) goto list_0;

        // The events 0x4400 and 0x4800: the first record of list 1 that is ready.
    list_1_events:
        BLOCK(0x8010D9F8, 4);
        event_again = pending_event;
        if (event_again == s16(PendingEvent::code_4400)) goto list_1_walk;
        BLOCK(0x8010DA08, 2);
        if (event_again != s16(PendingEvent::code_4800)) goto none;
    list_1_walk:
        BLOCK(0x8010DA10, 9);
        entry = object_list_desc[1]->list_b();
        left = object_list_desc[1]->count_b();
        object_pass_cursor = left;
        if (left == 0) goto none;
        BLOCK(0x8010DA34, 2);
    list_1:
        JOIN(0x8010DA3C, 8);
        --object_pass_cursor;
        record = entry->actor();
        ++entry;
        if (record->class_0C() != list_1_class) goto list_1_passed_over;
        BLOCK(0x8010DA5C, 6);
        if (u32(record->kind()) - list_1_kind_low >= list_1_kinds) goto list_1_passed_over;
        BLOCK(0x8010DA74, 5);
        if ((record->flags() & ActorFlag::bit_0x01) == 0) goto list_1_passed_over;
        BLOCK(0x8010DA88, 4);
        answer = taken;
        if (record->hand_over() == ready_in_list_1) goto at_0x8010D8FC;
        BLOCK(0x8010DA98, 1);
    list_1_passed_over:
        JOIN(0x8010DA9C, 4);
        if (object_pass_cursor != 0) goto list_1;
    none:
        BLOCK(0x8010DAAC, 2);
        return ret(HandOver::nothing);
    }
}

}  // namespace
}  // namespace stage_f::hand_over

BODY(stage_f, func_8010D84C, stage_f::hand_over::check_hand_over());
BODY(stage_g, func_8010B068, stage_f::hand_over::check_hand_over());  // stage G's action request check
BODY(stage_i, func_8010BEF8, stage_f::hand_over::check_hand_over());  // stage I's action check
