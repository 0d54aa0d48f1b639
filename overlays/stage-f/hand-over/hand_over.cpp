// The hand-over check: on a button press, the steered actor takes up the event that the object pass has posted, with
// its partner. It answers 0 when it takes nothing, 1 when a partner of the first list is ready for the caller to take
// over, and 2 when it has set the actor's state itself.
#include "game/actor_set.h"

namespace stage_f::hand_over {
namespace {

/// Bits and values of pending_event.
struct Event {
    enum : u16 { scripted = 0x1000, pick_up = 0x4000, carry_a = 0x4400, carry_b = 0x4800 };
};
constexpr s16 plain_scripted = 0x1000;

enum Taken : u8 { nothing, partner_ready, state_set };

constexpr u8 handed_over_state = 0x1F, carry_sub_state = 6, taking_mark = 0x80;
constexpr u8 on_offer_first = 2, on_offer_second = 1, taken = 3;
constexpr u8 first_class = 9, second_class = 4, second_kind_a = 14, second_kind_b = 15;
constexpr u8 partner_claimed = 5;  // its flags, once a plain scripted event has taken it

/// What prompt_code shows for each hand-over.
enum Prompt : u8 { plain_scene = 0x89, other_scene = 0x8B, pick_up_prompt = 0x8C, carry_prompt = 0x8D };

/// The tests of a record of the first list after its class, which the walk tests first.
bool on_offer_in_first_list(Ptr<PartnerRecord> record) {
    const u8 flags = record->flags();
    return (flags & ActorFlag::active) != 0 && (flags & ActorFlag::dealt_with) == 0
           && record->hand_over() == on_offer_first && word(record) == word(pending_partner);
}

bool on_offer_in_second_list(Ptr<PartnerRecord> record) {
    if (record->category() != second_class) return false;
    const u8 kind = record->kind();
    return (kind == second_kind_a || kind == second_kind_b) && (record->flags() & ActorFlag::active) != 0
           && record->hand_over() == on_offer_second;
}

/// One routine, though the game enters it at five places: the entry, the scripted event, the two takings and the
/// walks of the two lists. The registers carry the actor and the scratchpad's base from one to the next.
Answer check_hand_over() {
    constexpr Ref<ActorSetActor> actor{a3};
    constexpr Int base{a0}, walk_base{a1}, taking_base{t3}, answer{v0};
    constexpr Ref<PartnerRecord> record{a0};
    constexpr Var<u16> event{v1};
    constexpr Cursor<ObjectListEntry> entry{a2};

    ROUTINE(0x8010D84C, 5) {
        actor = a0;
        base = scratchpad;
        if (actor->hand_over_pause() == 0) goto at_0x8010D868;
        BLOCK(0x8010D860, 2);
        return ret(nothing);

        BLOCK(0x8010D868, 5);
        event = pending_event;
        walk_base = base;
        if ((event & Event::scripted) == 0) goto at_0x8010D944;
        BLOCK(0x8010D87C, 13);
        actor->state() = handed_over_state;
        actor->sub_state() = 0;
        actor->event_code() = pending_event;
        actor->parent() = pending_partner;
        if (pending_event != plain_scripted) goto other_scene;
        BLOCK(0x8010D8B0, 7);
        prompt_code = plain_scene;
        pending_partner->flags() = partner_claimed;
        goto state_is_set;
    other_scene:
        BLOCK(0x8010D8CC, 2);
        prompt_code = Prompt::other_scene;
    state_is_set:
        JOIN(0x8010D8D4, 2);
        return ret(state_set);

        BLOCK(0x8010D8DC, 8);
        record->hand_over() = answer;
        actor->parent() = pending_partner;
        prompt_code = pick_up_prompt;
        return ret(partner_ready);

        BLOCK(0x8010D8FC, 18);
        record->hand_over() = answer;
        prompt_code = carry_prompt;
        actor->mark() = taking_mark;
        actor->state() = handed_over_state;
        actor->sub_state() = carry_sub_state;
        actor->parent() = pending_partner;
        actor->event_code() = pending_event;
        return ret(state_set);

        BLOCK(0x8010D944, 5);
        if (s16(event) != Event::pick_up) goto carried;
        BLOCK(0x8010D958, 6);
        entry = object_list_desc[0]->list_b();
        object_pass_cursor = object_list_desc[0]->count_b();
        if (object_pass_cursor == 0) goto carried;
    first_list:
        BLOCK(0x8010D970, 8);
        --object_pass_cursor;
        record = entry->actor();
        ++entry;
        if (record->category() != first_class) goto at_0x8010D9C4;
        BLOCK(0x8010D990, 13);
        if (on_offer_in_first_list(record)) {
            answer = taken;
            taking_base = walk_base;
            goto at_0x8010D8DC;
        }
        BLOCK(0x8010D9C4, 2);
        if (object_pass_cursor != 0) goto first_list;

    carried:
        BLOCK(0x8010D9CC, 4);
        if (pending_event == s16(Event::carry_a)) goto second_walk;
        BLOCK(0x8010D9DC, 2);
        if (pending_event != s16(Event::carry_b)) goto none;
        BLOCK(0x8010D9E4, 1);
    second_walk:
        JOIN(0x8010D9E8, 4);
        entry = object_list_desc[1]->list_b();
        object_pass_cursor = object_list_desc[1]->count_b();
        if (object_pass_cursor == 0) goto none;
        BLOCK(0x8010D9F8, 6);
    second_list:
        JOIN(0x8010DA10, 36);
        --object_pass_cursor;
        record = entry->actor();
        ++entry;
        if (on_offer_in_second_list(record)) {
            answer = taken;
            goto at_0x8010D8FC;
        }
        BLOCK(0x8010DAA0, 3);
        if (object_pass_cursor != 0) goto second_list;
    none:
        BLOCK(0x8010DAAC, 2);
        return ret(nothing);
    }
}

}  // namespace
}  // namespace stage_f::hand_over

BODY(stage_f, func_8010D84C, stage_f::hand_over::check_hand_over());
