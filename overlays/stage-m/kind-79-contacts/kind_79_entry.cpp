// An entry of list 0 with a hit counter: a record that touches it counts a hit on that counter, and the entry notes
// whether the contact came from the side that it names. The main actor (or the record of a list-0 walk) is also
// pushed out of it; a record of the primary chain hands the pair to resident_8001DC9C or to resident_8001E860.
#include "game/chain_record.h"
#include "game/contact.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/maths.h"
#include "game/resident.h"
#include "game/services.h"
#include "game/stage-m/rolling_object.h"
#include "game/stage-m/routines.h"

namespace stage_m::kind_79_contacts {
namespace {

/// The entry. Its bytes +0/+4/+5/+6 are its state; what it does in each belongs to its own behaviour routine.
struct Kind79Entry : RollingObject {
    /// Its state byte +0 while it can be hit, and the values that a hit leaves there: the pushing contact leaves
    /// used_up or hit; the chain routine, once it counts a hit, leaves 3 whether hits are left or not.
    struct StateByte {
        enum : u8 { active = 1, used_up = 2, hit = 3, after_chain_hit = 3 };
    };
    static constexpr u8 bit_0x02 = 0x02;  // a bit of +0: set, the pair goes to resident_8001E860
    struct MainState {
        enum : u8 { state_1 = 1, used_up = 2 };
    };
    struct State {
        enum : u8 { used_up = 0, state_1 = 1 };
    };
};

/// The jump table of the chain routine's hit weights, by the entry's state +5, and the kind of chain record that, when
/// its +0x5E is 0, leaves the entry active and counts no hit.
constexpr Table<u32> hit_weight_table{0x80108FA0};
constexpr u32 weighted_states = 12;
constexpr u8 uncounted_kind = 2;

constexpr s32 turn_direction_a2 = 1;  // the third argument of every turn direction asked here

/// The contact angle as the side checks read it, a half.
constexpr Cell<u16> contact_angle_half{0x1F80009C};

/// Which way the contact came from, seen from the entry: the turn direction of the reversed contact angle against
/// the entry's heading.
inline Call ask_contact_side(Ptr<Kind79Entry> entry) {
    const s16 reversed_angle = s16(contact_angle_half + half_turn);
    return resident_turn_direction(reversed_angle, entry->heading_60(), turn_direction_a2);
}

/// a0: the actor (the main actor, or the record of a list-0 walk), a1: the entry. a2 and a3 reach the contact test
/// as the caller left them.
Answer actor_against_kind_79_entry() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<MainActor> actor{s0};  // the actor record: MainActor's fields reach its offsets
    constexpr Ref<Kind79Entry> entry{s1};
    constexpr Int radii{s2}, push_x{s3};

    ROUTINE(0x8010A3D0, 9) {
        frame.open();
        actor = a0, entry = a1;
        CALL(resident_80022F04(actor, entry), 0x8010A3F4, 7);
        if (v0 == 0) goto finish;
        {
            const s32 own = actor->contact_radius();
            radii = own + entry->contact_radius();
        }
        CALL(resident_cos(contact_angle), 0x8010A410, 7);
        push_x = mul(v0, radii) >> 12;
        CALL(resident_sin(contact_angle), 0x8010A42C, 13);
        {
            const s32 push_z = mul(v0, radii) >> 12;
            actor->x() = u16(entry->x()) + push_x;
            actor->z() = u16(entry->z()) - push_z;
        }
        CALL(measure_turn(actor->heading_140()), 0x8010A460, 9);
        store_turn_direction(actor->turn_code(), v0);
        note_contact_direction(actor);
        CALL(resident_80022D08(actor, entry, 1, 0), 0x8010A484, 5);
        if (entry->state_byte() != Kind79Entry::StateByte::active) goto finish;

        BLOCK(0x8010A498, 6);
        entry->main_state() = Kind79Entry::MainState::state_1;
        entry->sub_state() = 0;
        v0 = entry->hit_counter();
        if (v0 == 0) goto used_up;
        BLOCK(0x8010A4B0, 5);
        v0 = v0 - 1;
        entry->hit_counter() = v0;
        if (u8(v0) != 0) goto hits_left;
    used_up:
        BLOCK(0x8010A4C4, 5);
        entry->main_state() = Kind79Entry::MainState::used_up;
        entry->state() = Kind79Entry::State::used_up;
        entry->state_byte() = Kind79Entry::StateByte::used_up;
        goto side_check;
    hits_left:
        BLOCK(0x8010A4D8, 2);
        CALL(countdown_call(entry), 0x8010A4E0, 4);
        entry->state() = Kind79Entry::State::state_1;
        entry->state_byte() = Kind79Entry::StateByte::hit;

    side_check:
        BLOCK(0x8010A4F0, 8);
        CALL(ask_contact_side(entry), 0x8010A510, 4);
        if (v0 != s32(entry->side_code())) goto other_side;
        BLOCK(0x8010A520, 4);
        entry->side_match() = 1;
        store_turn_direction(entry->turn_code(), v0);
        goto finish;
    other_side:
        BLOCK(0x8010A530, 1);
        entry->side_match() = 0;

    finish:
        BLOCK(0x8010A534, 7);
        return frame.ret();
    }
}

/// a0: a record of the primary chain, a1: the entry. The hit weights of the table's three targets run from
/// 0x8010A60C on, where some modules also enter with the frame and registers as they stand.
Answer chain_record_against_kind_79_entry() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Kind79Entry> entry{s0};
    constexpr Ref<ChainRecord> record{s1};
    constexpr Int hits{v0}, state{v0};

    ROUTINE(0x8010A550, 9) {
        frame.open();
        record = a0, entry = a1;
        CALL(resident_80022F04(record, entry), 0x8010A574, 7);
        if (v0 == 0) goto finish;
        if ((entry->state_byte() & Kind79Entry::bit_0x02) == 0) goto call_8001DC9C;
        BLOCK(0x8010A590, 4);
        CALL(resident_8001E860(record, entry, 0, 0), 0x8010A5A0, 2);
        goto finish;

    call_8001DC9C:
        BLOCK(0x8010A5A8, 4);
        CALL(resident_8001DC9C(record, entry, 0, 0), 0x8010A5B8, 5);
        entry->main_state() = Kind79Entry::MainState::state_1;
        entry->sub_state() = 0;
        if (record->byte_5E() != 0) goto weigh;
        BLOCK(0x8010A5CC, 4);
        if (record->kind() != uncounted_kind) goto weigh;
        // A record of kind 2 with +0x5E at 0 leaves the entry active and counts no hit.
        BLOCK(0x8010A5DC, 3);
        entry->state() = Kind79Entry::State::state_1;
        entry->state_byte() = Kind79Entry::StateByte::active;
        goto side_check;

    weigh:
        BLOCK(0x8010A5E8, 4);
        state = entry->state();
        if (u32(state) >= weighted_states) goto reread;
        BLOCK(0x8010A5F8, 5);
        JUMP(hit_weight_table[u32(state)], v0)
        CASE(0x8010A60C, 4) {
            hits = entry->hit_counter();
            if (hits == 0) goto used_up;
            BLOCK(0x8010A61C, 2);
            entry->hit_counter() = hits - 1;
            goto reread;
        }
        CASE(0x8010A624, 4) {
            hits = entry->hit_counter();
            if (hits == 0) goto used_up;
            BLOCK(0x8010A634, 2);
            if (hits == 1) goto emptied;
            BLOCK(0x8010A63C, 2);
            entry->hit_counter() = hits - 2;
            goto reread;
        emptied:
            BLOCK(0x8010A644, 2);
            entry->hit_counter() = 0;
            goto reread;
        }
        ALSO(0x8010A64C);
        END_JUMP

    reread:
        BLOCK(0x8010A64C, 3);
        if (entry->hit_counter() != 0) goto hits_left;
    used_up:
        BLOCK(0x8010A658, 4);
        entry->main_state() = Kind79Entry::MainState::used_up;
        entry->state() = Kind79Entry::State::used_up;
        goto store_state_byte;
    hits_left:
        BLOCK(0x8010A668, 2);
        CALL(countdown_call(entry), 0x8010A670, 3);
        entry->state() = Kind79Entry::State::state_1;
    store_state_byte:
        BLOCK(0x8010A67C, 2);
        entry->state_byte() = Kind79Entry::StateByte::after_chain_hit;

    side_check:
        BLOCK(0x8010A684, 8);
        CALL(ask_contact_side(entry), 0x8010A6A4, 4);
        if (v0 != s32(entry->side_code())) goto other_side;
        // Unlike the pushing contact, a match here leaves the entry's turn code +0x5F (the turn direction plus 2)
        // alone.
        BLOCK(0x8010A6B4, 3);
        entry->side_match() = 1;
        goto finish;
    other_side:
        BLOCK(0x8010A6C0, 3);
        entry->side_match() = 0;

    finish:
        BLOCK(0x8010A6CC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::kind_79_contacts

BODY(stage_m, func_8010A3D0, stage_m::kind_79_contacts::actor_against_kind_79_entry());
BODY(stage_m, func_8010A550, stage_m::kind_79_contacts::chain_record_against_kind_79_entry());
