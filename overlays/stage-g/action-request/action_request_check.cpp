// The action request check of stages G and I: on a press of the action button, the object takes up the request that
// a contact worker has posted. It answers 0 when it takes nothing, 1 when a partner of the first list is engaged and
// the caller is to switch the object itself, and 2 when it has switched the object here.
#include "game/actor_set.h"
#include "game/object_lists.h"

namespace stage_g::action_request {
namespace {

constexpr s16 plain_tie = 0x1000;

enum Outcome : u8 { nothing, partner_engaged, object_switched };

constexpr u8 tied_state = 31, second_partner_sub_state = 6, second_partner_mark = 0x80;
constexpr u8 offered_in_first = 2, offered_in_second = 1, engaged = 3;
constexpr u8 first_class = 9, second_class = 4, second_kind_low = 14, second_kinds = 2;
constexpr u8 request_taken = 5;  // the request record's flags, once a plain tie has taken it

/// What the check leaves in prompt_code for each acceptance.
enum Acceptance : u8 {
    plain_tie_taken = 137,
    other_tie_taken = 139,
    first_partner_taken = 140,
    second_partner_taken = 141
};

/// One routine that some builds cut into five bodies, at the entry, the request code, the two takings and the list
/// searches. The registers carry the object and the scratchpad's base from one body to the next.
Answer check_action_request() {
    constexpr Ref<ActorSetActor> object{a3};
    constexpr Int base{a0}, walk_base{a1}, taking_base{t3}, answer{v0}, left{v0}, request{t0};
    constexpr Ref<PartnerRecord> record{a0}, taken_record{v0};
    constexpr Var<u16> code{v1};
    constexpr Var<s16> code_again{v1};
    constexpr Var<u8> flags{v0};
    constexpr Cursor<ObjectListEntry> entry{a2};

    ROUTINE(0x8010B068, 5) {
        object = a0;
        base = scratchpad;
        if (object->hand_over_pause() == 0) goto at_0x8010B084;
        BLOCK(0x8010B07C, 2);
        return ret(nothing);

        BLOCK(0x8010B084, 5);
        code = pending_event;
        walk_base = base;
        if ((code & PendingEvent::tie) == 0) goto at_0x8010B160;
        BLOCK(0x8010B098, 13);
        taken_record = pending_partner;
        object->state() = tied_state;
        object->sub_state() = 0;
        code = pending_event;
        object->event_code() = code;
        object->parent() = taken_record;
        if (s16(code) != plain_tie) goto other_tie;
        BLOCK(0x8010B0CC, 7);
        taken_record = pending_partner;
        prompt_code = plain_tie_taken;
        taken_record->flags() = request_taken;
        goto switched;
    other_tie:
        BLOCK(0x8010B0E8, 2);
        prompt_code = other_tie_taken;
    switched:
        JOIN(0x8010B0F0, 2);
        return ret(object_switched);

        BLOCK(0x8010B0F8, 8);
        record->hand_over() = answer;
        object->parent() = pending_partner;
        prompt_code = first_partner_taken;
        return ret(partner_engaged);

        BLOCK(0x8010B118, 18);
        record->hand_over() = answer;
        prompt_code = second_partner_taken;
        taken_record = pending_partner;
        object->mark() = second_partner_mark;
        object->state() = tied_state;
        object->sub_state() = second_partner_sub_state;
        code = pending_event;
        object->parent() = taken_record;
        object->event_code() = code;
        return ret(object_switched);

        BLOCK(0x8010B160, 5);
        if (s16(code) != s16(PendingEvent::engage_first)) goto second_request;
        BLOCK(0x8010B174, 9);
        entry = object_list_desc[0]->list_b();
        left = object_list_desc[0]->count_b();
        object_pass_cursor = left;
        if (left == 0) goto second_request;
        BLOCK(0x8010B198, 5);
        request = pending_partner;
    first_list:
        JOIN(0x8010B1AC, 8);
        --object_pass_cursor;
        record = entry->actor();
        ++entry;
        if (record->category() != first_class) goto first_passed_over;
        BLOCK(0x8010B1CC, 5);
        flags = record->flags();
        if ((flags & ActorFlag::active) == 0) goto first_passed_over;
        BLOCK(0x8010B1E0, 2);
        if ((flags & ActorFlag::dealt_with) != 0) goto first_passed_over;
        BLOCK(0x8010B1E8, 4);
        if (record->hand_over() != offered_in_first) goto first_passed_over;
        BLOCK(0x8010B1F8, 2);
        answer = engaged;
        taking_base = walk_base;
        if (word(record) == u32(request)) goto at_0x8010B0F8;
        BLOCK(0x8010B200, 1);
    first_passed_over:
        JOIN(0x8010B204, 4);
        if (object_pass_cursor != 0) goto first_list;

    second_request:
        BLOCK(0x8010B214, 4);
        code_again = pending_event;
        if (code_again == s16(PendingEvent::engage_second_a)) goto second_search;
        BLOCK(0x8010B224, 2);
        if (code_again != s16(PendingEvent::engage_second_b)) goto none;
    second_search:
        BLOCK(0x8010B22C, 9);
        entry = object_list_desc[1]->list_b();
        left = object_list_desc[1]->count_b();
        object_pass_cursor = left;
        if (left == 0) goto none;
        BLOCK(0x8010B250, 2);
    second_list:
        JOIN(0x8010B258, 8);
        --object_pass_cursor;
        record = entry->actor();
        ++entry;
        if (record->category() != second_class) goto second_passed_over;
        BLOCK(0x8010B278, 6);
        if (u32(record->kind()) - second_kind_low >= second_kinds) goto second_passed_over;
        BLOCK(0x8010B290, 5);
        if ((record->flags() & ActorFlag::active) == 0) goto second_passed_over;
        BLOCK(0x8010B2A4, 4);
        answer = engaged;
        if (record->hand_over() == offered_in_second) goto at_0x8010B118;
        BLOCK(0x8010B2B4, 1);
    second_passed_over:
        JOIN(0x8010B2B8, 4);
        if (object_pass_cursor != 0) goto second_list;
    none:
        BLOCK(0x8010B2C8, 2);
        return ret(nothing);
    }
}

}  // namespace
}  // namespace stage_g::action_request

BODY(stage_g, func_8010B068, stage_g::action_request::check_action_request());
BODY(stage_i, func_8010BEF8, stage_g::action_request::check_action_request());
