// The second-list contact pass: the pass over list B of the second descriptor with its kind-0x17 and kind-0x16 steps,
// the kind-0x17 step on its own, and the routine that takes a record at once. An accepted record ends the walk.
#include "game/input.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"

namespace stage_e_record_selection {
namespace {

/// The kinds of record that the pass steps on, and the value that each step stores in X+0x164, the selector byte that
/// the pair reactions read.
constexpr u8 kind_17 = 0x17, kind_16 = 0x16;
constexpr u8 kind_17_selector = 1, kind_16_selector = 2;
constexpr s16 kind_17_less = 0xC, kind_16_less = 0x28;  // taken off the two reaches
constexpr s16 kind_16_value_156 = 0x14;
constexpr u8 gate_writes_limit = 10;  // O+3 above it: the kind-0x17 step makes the gate writes
constexpr u8 kind_17_state = 4;
constexpr u8 skipped_47 = 2;  // O+0x47: the kind-0x17 step skips the record

/// After an accepted kind-0x17 step: the record's +0x29 set, X's selector byte and +0x15C written, the record
/// selected, the walk ended and X's +0x152 made from both reaches.
void kind_17_writes(Ptr<MainActor> record_x, Ptr<ListedObject> object) {
    object->flag_29() = 1;
    record_x->reaction_selector() = kind_17_selector;
    record_x->byte_15C() = 0;
    chosen_record_ptr = object;
    end_walk();
    const u16 reach = object->reach();
    record_x->half_152() = reach + u16(record_x->reach()) - kind_17_less;
}

/// The gate writes for a record whose +3 is above 10: object_gate_byte, X's +4 and the two scratchpad halves.
void gate_writes(Ptr<MainActor> record_x) {
    object_gate_byte = object_gate_2;
    record_x->main_state() = kind_17_state;
    scratch_1F800166 = 0;
    scratch_1F800190 = 0;
}

void kind_16_writes(Ptr<MainActor> record_x, Ptr<ListedObject> object) {
    record_x->half_156() = kind_16_value_156;
    const u16 reach = object->reach();
    const s32 half_152_value = reach + u16(record_x->reach()) - kind_16_less;
    record_x->reaction_selector() = kind_16_selector;
    chosen_record_ptr = object;
    end_walk();
    record_x->half_152() = half_152_value;
}

Answer second_list_pass() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Ref<ListedObject> object{s0};
    constexpr Ref<MainActor> record_x{s1};  // X: its layout reaches +0x164, as main_actor's does
    constexpr Entry entry{s3};
    constexpr Int kind{v1}, answer{v0};
    constexpr Var<Ptr<ObjectListEntry>> first_entry{a1};  // read before the saves, with the count
    constexpr Int count{v1};

    ROUTINE(0x80110214, 18) {
        frame.open(0);
        first_entry = lists_1->list_b();
        count = lists_1->count_b();
        frame.save_from(0);
        object_pass_cursor = count;
        entry = first_entry;
        record_x = a0;
        if (!count) goto finish;
        BLOCK(0x8011025C, 4);
        s2 = scratchpad, s5 = scratchpad, s4 = 2, s6 = 1;
        do {
            JOIN(0x8011026C, 9);
            take_counted(entry, object);
            if (!(object->flags() & ActorFlag::takes_part)) goto next;
            BLOCK(0x80110290, 4);
            if ((kind = object->kind()) == kind_16) goto kind_16_step;
            BLOCK(0x801102A0, 2);
            if (kind != kind_17) goto next;
            BLOCK(0x801102A8, 4);
            if (object->byte_47() == skipped_47) goto next;
            BLOCK(0x801102B8, 3);
            CALL(resident_80024BD8(record_x, object, object->anchor_record()), 0x801102C4, 2);
            if (!answer) goto next;
            BLOCK(0x801102CC, 15);
            kind_17_writes(record_x, object);
            if (object->byte_03() <= gate_writes_limit) goto next;
            BLOCK(0x80110308, 9);
            gate_writes(record_x);
            goto step_accepted;
        kind_16_step:
            BLOCK(0x8011032C, 4);
            if (!object->gate()) goto next;
            BLOCK(0x8011033C, 4);
            CALL(resident_80024BD8(record_x, object, object->anchor_record()), 0x8011034C, 2);
            if (!answer) goto next;
            BLOCK(0x80110354, 10);
            kind_16_writes(record_x, object);
        step_accepted:
            JOIN(0x8011037C, 1);
        next:
            JOIN(0x80110380, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x80110390, 12);
        v0 = chosen_record_ptr;
        return frame.ret();
    }
}

/// The kind-0x17 step on one record, whatever its kind.
Answer kind_17_step() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ListedObject> object{s0};
    constexpr Ref<MainActor> record_x{s1};  // X: its layout reaches +0x164, as main_actor's does
    constexpr Int answer{v0};

    ROUTINE(0x80110504, 10) {
        frame.open();
        record_x = a0;
        object = a1;
        s2 = skipped_47;
        if (object->byte_47() == skipped_47) {
            v0 = s2;
            goto out;
        }
        BLOCK(0x8011052C, 3);
        CALL(resident_80024BD8(record_x, object, object->anchor_record()), 0x80110538, 2);
        if (!answer) {
            v0 = 1;
            goto out;
        }
        BLOCK(0x80110540, 17);
        v0 = scratchpad;
        kind_17_writes(record_x, object);
        if (object->byte_03() <= gate_writes_limit) goto out;
        BLOCK(0x80110584, 7);
        gate_writes(record_x);
    out:
        JOIN(0x801105A0, 6);
        return frame.ret();
    }
}

/// Takes record B at once when its +0xBF is not 0 and resident_80024BD8 accepts the pair; answers nothing of use.
Answer take_at_once() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ListedObject> record_b{s0};
    constexpr Ref<MainActor> record_a{s1};  // A: it takes the same writes as X of the kind-0x16 step
    constexpr Int answer{v0};

    ROUTINE(0x80110A18, 9) {
        frame.open();
        record_a = a0;
        record_b = a1;
        v0 = record_b->gate();
        if (!v0) goto out;
        BLOCK(0x80110A3C, 3);
        CALL(resident_80024BD8(record_a, record_b, record_b->anchor_record()), 0x80110A48, 2);
        if (!answer) {
            v0 = kind_16_value_156;
            goto out;
        }
        BLOCK(0x80110A50, 12);
        kind_16_writes(record_a, record_b);
        v0 = scratchpad;
    out:
        JOIN(0x80110A80, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_record_selection

BODY(stage_e, func_80110214, stage_e_record_selection::second_list_pass());
BODY(stage_e, func_80110504, stage_e_record_selection::kind_17_step());
BODY(stage_e, func_80110A18, stage_e_record_selection::take_at_once());
