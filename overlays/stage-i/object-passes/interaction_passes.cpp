// The main actor's object interaction passes of stage I: once a frame the main actor is pushed out of solid objects
// and notes the object that it faces, fires the trigger points of third-list objects and is handed to resident
// routines for the other object kinds, and then every object of the third list is matched against the first two lists.
#include "game/object_walk.h"
#include "game/stage-i/routines.h"

namespace stage_i::object_passes {
namespace {

/// For each main actor state below 8, where the frame's pass goes on: the whole pass, or pass 3 alone.
constexpr Table<u32> interaction_state_table{0x80108FC8};
constexpr u32 listed_states = 8;

/// The kind of the first list that meet_kind_8 takes.
constexpr u8 kind_8 = 8;
/// Kinds of the second list that make a call: 14 and 15, 12, 18, 31 and 75, tested against the bounds 16 and 32.
constexpr u8 kind_14 = 14, kinds_14_and_15 = 2, kind_12 = 12, kind_18 = 18, kind_31 = 31, kind_75 = 75;
constexpr s32 kind_16 = 16, kind_32 = 32;
/// Kinds of the third list that pass 3 hands to object_meets_lists: 0, 4 and 5.
constexpr u8 kind_0 = 0, kind_4 = 4, kinds_4_and_5 = 2;
/// What the first walk of object_meets_lists hands to resident_800241FC: kinds 14, 15 and 57.
constexpr u8 kind_57 = 57;

namespace section {

/// The walk of the second list for `actor`, from its loop head: each object with bit 0 of +0x00 set goes by its kind
/// to its handler.
/// RUN(head, head + 0xE4, ...); the list has been begun and is not empty.
Answer second_list_walk(Entry entry, Ref<Actor> actor) {
    constexpr Ref<Actor> object{a1};
    constexpr Int kind{v1};

    SECTION(0) {
        do {
            BLOCK(0x00, 9);
            if (!take_taking_part_counted(entry, object)) goto next;
            BLOCK(0x24, 4);
            if (s32(kind = object->kind()) >= kind_16) goto from_kind_16;
            BLOCK(0x34, 4);
            if (u32(kind - kind_14) < kinds_14_and_15) goto kinds_14_15;
            BLOCK(0x44, 3);
            if (kind != kind_12) goto next;
            BLOCK(0x50, 2);
            goto call_80020868;
        from_kind_16:
            BLOCK(0x58, 3);
            if (kind == kind_31) goto call_80023764;
            BLOCK(0x64, 2);
            if (s32(kind) >= kind_32) goto from_kind_32;
            BLOCK(0x6C, 3);
            if (kind != kind_18) goto next;
            BLOCK(0x78, 2);
            goto call_8002311C;
        from_kind_32:
            BLOCK(0x80, 3);
            if (kind != kind_75) goto next;
            BLOCK(0x8C, 2);
            goto kind_75_handler;
        kinds_14_15:
            BLOCK(0x94, 3);
            CALL(meet_kinds_14_and_15(actor, object), 0xA0, 2);
            goto next;
        call_80020868:
            BLOCK(0xA8, 2);
            CALL(resident_80020868(actor, object), 0xB0, 2);
            goto next;
        call_8002311C:
            BLOCK(0xB8, 2);
            CALL(resident_8002311C(actor, object), 0xC0, 2);
            goto next;
        call_80023764:
            BLOCK(0xC8, 2);
            CALL(resident_80023764(actor, object), 0xD0, 2);
            goto next;
        kind_75_handler:
            BLOCK(0xD8, 2);
            CALL(meet_kind_75(actor, object), 0xE0, 1);
        next:
            JOIN(0xE4, 4);
        } while (object_pass_cursor != 0);
        return done();
    }
}

}  // namespace section

/// The frame's whole pass for the main actor, which s2 holds.
Answer main_actor_pass() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<MainActor> actor{s2};
    constexpr Entry entry{s0};
    constexpr Ref<Actor> object{a1}, third_list_object{a0};
    constexpr Int state{v0}, kind{v0};

    ROUTINE(0x8010A1F8, 9) {
        frame.open();
        actor = main_actor;
        CALL(resident_8002288C(main_actor), 0x8010A21C, 5);
        if (u32(state = actor->state_byte()) >= listed_states) goto pass_3;
        BLOCK(0x8010A230, 7);
        JUMP(interaction_state_table[state])
        CASE(0x8010A24C, 2) {
            CALL(trigger_pass(actor), 0x8010A254, 6);
            if (!begin_list_a(entry, lists_0)) goto second_list;
            do {
                BLOCK(0x8010A26C, 9);
                if (!take_taking_part_counted(entry, object)) goto next_first;
                BLOCK(0x8010A290, 4);
                if (object->type_byte() != type_9) goto by_kind;
                BLOCK(0x8010A2A0, 6);
                CALL(mark_partner_and_post_request(actor, object), 0x8010A2B8, 2);
                goto next_first;
            by_kind:
                BLOCK(0x8010A2C0, 4);
                if (object->kind() != kind_8) goto next_first;
                BLOCK(0x8010A2D0, 2);
                CALL(meet_kind_8(actor, object), 0x8010A2D8, 1);
            next_first:
                JOIN(0x8010A2DC, 4);
            } while (object_pass_cursor != 0);

        second_list:
            BLOCK(0x8010A2EC, 5);
            if (!begin_list_a(entry, lists_1)) goto pass_3;
            RUN(0x8010A300, 0x8010A3E4, section::second_list_walk(entry, Ref<Actor>(actor)));
        }
        ALSO(0x8010A3F4);
        END_JUMP

    pass_3:
        BLOCK(0x8010A3F4, 6);
        if (!begin_list_a(entry, lists_2, outer_pass_cursor)) goto finish;
        do {
            BLOCK(0x8010A40C, 10);
            take_counted(entry, third_list_object, outer_pass_cursor);
            if (third_list_object->flags() & ActorFlag::kept_out) goto next_object;
            BLOCK(0x8010A434, 4);
            if ((kind = third_list_object->kind()) == kind_0) goto meet;
            BLOCK(0x8010A444, 2);
            if (s32(kind) < kind_4) goto next_object;
            BLOCK(0x8010A44C, 6);
            if (s32(kind) >= kind_4 + kinds_4_and_5) goto next_object;
        meet:
            BLOCK(0x8010A464, 2);
            CALL(object_meets_lists(third_list_object), 0x8010A46C, 1);
        next_object:
            JOIN(0x8010A470, 4);
        } while (outer_pass_cursor != 0);
    finish:
        BLOCK(0x8010A480, 6);
        return frame.ret();
    }
}

/// The second list's walk alone, for the actor in a0.
Answer second_list_pass() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Actor> actor{s2};
    constexpr Entry entry{s0};

    ROUTINE(0x8010A6F0, 11) {
        frame.open();
        ENTRY(0x8010A704, 6);
        actor = a0;
        if (!begin_list_a(entry, lists_1)) goto finish;
        RUN(0x8010A71C, 0x8010A800, section::second_list_walk(entry, actor));
    finish:
        BLOCK(0x8010A810, 6);
        return frame.ret();
    }
}

/// a0: an object of the third list. It meets the objects of the second list with bit 0 of +0x00 set, then those of
/// the first.
Answer object_meets_lists_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Actor> self{s2}, object{a1};
    constexpr Entry entry{s0};
    constexpr Int kind{v1};

    ROUTINE(0x80109DBC, 13) {
        frame.open();
        self = a0;
        if (!begin_list_a(entry, lists_1)) goto first_list;
        do {
            BLOCK(0x80109DF0, 9);
            if (!take_taking_part_counted(entry, object)) goto next_second;
            BLOCK(0x80109E14, 5);
            if (s32(kind = object->kind()) < kind_14) goto next_second;
            BLOCK(0x80109E28, 3);
            if (s32(kind) < kind_16) goto meet_second;
            BLOCK(0x80109E34, 3);
            if (kind != kind_57) goto next_second;
        meet_second:
            BLOCK(0x80109E40, 4);
            CALL(resident_800241FC(self, object), 0x80109E50, 1);
        next_second:
            JOIN(0x80109E54, 4);
        } while (object_pass_cursor != 0);

    first_list:
        BLOCK(0x80109E64, 6);
        if (!begin_list_a(entry, lists_0)) goto finish;
        do {
            BLOCK(0x80109E7C, 8);
            if (!take_taking_part_counted(entry, object)) goto next_first;
            BLOCK(0x80109E9C, 4);
            if (object->type_byte() != type_9) goto by_kind;
            BLOCK(0x80109EAC, 6);
            CALL(resident_800241FC(self, object), 0x80109EC4, 2);
            goto next_first;
        by_kind:
            BLOCK(0x80109ECC, 4);
            if (object->kind() != kind_8) goto next_first;
            BLOCK(0x80109EDC, 2);
            CALL(resident_8002423C(self, object), 0x80109EE4, 1);
        next_first:
            JOIN(0x80109EE8, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x80109EF8, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::object_passes

BODY(stage_i, func_8010A1F8, stage_i::object_passes::main_actor_pass());
BODY(stage_i, func_8010A6F0, stage_i::object_passes::second_list_pass());
BODY(stage_i, func_80109DBC, stage_i::object_passes::object_meets_lists_body());
