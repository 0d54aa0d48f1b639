// The records that the main actor's hands take hold of: the pass over the second descriptor's list B, the plain
// hold on its own, and the hold at a height on its own. An accepted hold selects the record and ends the walk.
#include "game/input.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"

namespace stage_e_record_selection {
namespace {

/// The kinds of record that the pass holds, and the contact code that each leaves.
constexpr u8 plain_hold_kind = 0x17, height_hold_kind = 0x16;
constexpr u8 held_plainly = 1, held_at_height = 2;
constexpr s16 plain_hold_gap = 0xC, height_hold_gap = 0x28;  // taken off the two reaches
constexpr s16 hold_height = 0x14;
constexpr u8 last_plain_variant = 10;  // above it, the kind-0x17 step makes the gate writes
constexpr u8 gated_hold_state = 4;

/// After a plain hold: the record touched, the actor told, the record selected and the walk ended.
void take_plain_hold(Ptr<MainActor> actor, Ptr<ListedObject> object) {
    object->contact() = 1;
    actor->contact_code() = held_plainly;
    actor->hold_mode() = 0;
    selected_object_ptr = object;
    end_walk();
    const u16 reach = object->reach();
    actor->hold_distance() = reach + u16(actor->reach()) - plain_hold_gap;
}

/// The gate writes for a record above variant 10: object_gate_byte, X's +4 and the two scratchpad halves.
void gate_writes(Ptr<MainActor> actor) {
    object_gate_byte = object_gate_2;
    actor->main_state() = gated_hold_state;
    substitute_pad_buttons = 0;
    substitute_input_bits = 0;
}

void take_hold_at_height(Ptr<MainActor> actor, Ptr<ListedObject> object) {
    actor->hold_height() = hold_height;
    const u16 reach = object->reach();
    const s32 distance = reach + u16(actor->reach()) - height_hold_gap;
    actor->contact_code() = held_at_height;
    selected_object_ptr = object;
    end_walk();
    actor->hold_distance() = distance;
}

Answer pass_over_holds() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Ref<ListedObject> object{s0};
    constexpr Ref<MainActor> actor{s1};
    constexpr Entry entry{s3};
    constexpr Int kind{v1}, answer{v0};
    constexpr Var<Ptr<ObjectListEntry>> first_entry{a1};  // read before the saves, with the count
    constexpr Int count{v1};

    ROUTINE(0x80110214, 18) {
        frame.open(0);
        first_entry = object_lists->list_b();
        count = object_lists->count_b();
        frame.save_from(0);
        object_pass_cursor = count;
        entry = first_entry;
        actor = a0;
        if (!count) goto finish;
        BLOCK(0x8011025C, 4);
        s2 = scratchpad, s5 = scratchpad, s4 = 2, s6 = 1;
        do {
            JOIN(0x8011026C, 9);
            if (!take_active_counted(entry, object)) goto next;
            BLOCK(0x80110290, 4);
            if ((kind = object->kind()) == height_hold_kind) goto height_hold;
            BLOCK(0x801102A0, 2);
            if (kind != plain_hold_kind) goto next;
            BLOCK(0x801102A8, 4);
            if (object->contact_form() == ListedObject::anchored) goto next;
            BLOCK(0x801102B8, 3);
            CALL(test_contact_with_reference(actor, object, object->part(0)), 0x801102C4, 2);
            if (!answer) goto next;
            BLOCK(0x801102CC, 15);
            take_plain_hold(actor, object);
            if (object->variant() <= last_plain_variant) goto next;
            BLOCK(0x80110308, 9);
            gate_writes(actor);
            goto held;
        height_hold:
            BLOCK(0x8011032C, 4);
            if (!object->gate()) goto next;
            BLOCK(0x8011033C, 4);
            CALL(test_contact_with_reference(actor, object, object->part(0)), 0x8011034C, 2);
            if (!answer) goto next;
            BLOCK(0x80110354, 10);
            take_hold_at_height(actor, object);
        held:
            JOIN(0x8011037C, 1);
        next:
            JOIN(0x80110380, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x80110390, 12);
        v0 = selected_object_ptr;
        return frame.ret();
    }
}

/// The plain hold of one record, whatever its kind.
Answer take_plain_hold_of() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ListedObject> object{s0};
    constexpr Ref<MainActor> actor{s1};
    constexpr Int answer{v0};

    ROUTINE(0x80110504, 10) {
        frame.open();
        actor = a0;
        object = a1;
        s2 = ListedObject::anchored;
        if (object->contact_form() == ListedObject::anchored) {
            v0 = s2;
            goto out;
        }
        BLOCK(0x8011052C, 3);
        CALL(test_contact_with_reference(actor, object, object->part(0)), 0x80110538, 2);
        if (!answer) {
            v0 = 1;
            goto out;
        }
        BLOCK(0x80110540, 17);
        v0 = scratchpad;
        take_plain_hold(actor, object);
        if (object->variant() <= last_plain_variant) goto out;
        BLOCK(0x80110584, 7);
        gate_writes(actor);
    out:
        JOIN(0x801105A0, 6);
        return frame.ret();
    }
}

/// The hold at a height of one record that offers it; answers nothing of use.
Answer take_height_hold_of() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ListedObject> object{s0};
    constexpr Ref<MainActor> actor{s1};
    constexpr Int answer{v0};

    ROUTINE(0x80110A18, 9) {
        frame.open();
        actor = a0;
        object = a1;
        v0 = object->gate();
        if (!v0) goto out;
        BLOCK(0x80110A3C, 3);
        CALL(test_contact_with_reference(actor, object, object->part(0)), 0x80110A48, 2);
        if (!answer) {
            v0 = hold_height;
            goto out;
        }
        BLOCK(0x80110A50, 12);
        take_hold_at_height(actor, object);
        v0 = scratchpad;
    out:
        JOIN(0x80110A80, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_record_selection

BODY(stage_e, func_80110214, stage_e_record_selection::pass_over_holds());
BODY(stage_e, func_80110504, stage_e_record_selection::take_plain_hold_of());
BODY(stage_e, func_80110A18, stage_e_record_selection::take_height_hold_of());
