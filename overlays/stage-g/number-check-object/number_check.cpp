// The number-check object's support: the check of the number, which takes the number and picks the selector of
// an accepted one, and the edge-triggered calls that call resident_80074590 once each time a watched u16 of the record
// at +0x38 turns from 0 to nonzero (the object class of driver 80123BB8 has one of them at its own address).
#include "overlays/stage-g/number-check-object/number_check_object.h"

namespace stage_g::number_check_object {
namespace {

/// Indexed by the number less 119: the address of a case block.
constexpr Table<u32> number_case_table{0x801097E8};
constexpr u32 first_accepted_number = 119, accepted_numbers = 8;
constexpr u16 refused_number = 0xFFFF;
/// The numbers that three of the cases put in place of the number.
constexpr u16 number_102 = 102, number_103 = 103, number_104 = 104;

/// a0: the object. Takes the number into the object; 1 for an accepted number, whose case sets the selector, and 0
/// for any other, which leaves the number 0xFFFF. The cases leave for the common exit, a body of its own.
Answer check_number_body() {
    constexpr Ref<NumberCheckObject> self{a0};
    constexpr Int progress{v0}, offset{v1};

    ROUTINE(0x801222DC, 11) {
        progress = progress_flags;
        self->number() = progress_800BF80B;
        {
            const u32 index = u32(progress_800BF80B - first_accepted_number);
            offset = s32(index << 2);
            if (index >= accepted_numbers) goto refused;
        }
        BLOCK(0x80122308, 7);
        offset = number_case_table.address + u32(offset);
        JUMP(offset.table<u32>()[0], v0)
        CASE(0x80122324, 5) {
            self->selector() = Selector::selector_2;
            self->number() = number_102;
            goto accepted;
        }
        CASE(0x80122338, 5) {
            self->selector() = Selector::selector_2;
            self->number() = number_103;
            goto accepted;
        }
        CASE(0x8012234C, 5) {
            self->selector() = Selector::selector_2;
            self->number() = number_104;
            goto accepted;
        }
        CASE(0x80122360, 3) {
            self->selector() = Selector::selector_4;
            goto accepted;
        }
        CASE(0x8012236C, 3) {
            self->selector() = Selector::selector_4 + 1;
            goto accepted;
        }
        CASE(0x80122378, 3) {
            self->selector() = Selector::selector_4 + 2;
            goto accepted;
        }
        CASE(0x80122384, 3) {
            self->selector() = Selector::selector_4 + 3;
            goto accepted;
        }
        CASE(0x80122390, 3) {
            self->selector() = Selector::selector_4 + 4;
            goto accepted;
        }
        END_JUMP

    refused:
        BLOCK(0x8012239C, 4);
        self->number() = refused_number;
        return ret(0);

    accepted:
        BLOCK(0x801223AC, 2);
        return ret(1);
    }
}

/// What one of the edge-triggered calls watches in the record at +0x38, and the arguments it passes to
/// resident_80074590.
struct EdgeCall {
    s32 watched;         // the offset of a u16 in the record at +0x38
    s32 a0, a1, a2 = 0;  // of resident_80074590
};

/// a0: the object. Calls resident_80074590 with the call's arguments when its watched value is nonzero while the object
/// is armed, and disarms; a watched value of 0 arms it again.
Answer edge_triggered_call(EdgeCall call) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ClassObject> self{s0};  // the object: this class's, or one of the class of driver 80123BB8

    ROUTINE(0x801221EC, 8) {
        frame.open();
        self = a0;
        if (self->armed() == 0) goto not_armed;
        BLOCK(0x8012220C, 6);
        {
            const u16 value = self->record_38()->cell_at<u16>(call.watched);
            a0 = call.a0;
            if (value == 0) goto leave;
        }
        BLOCK(0x80122224, 3);
        CALL(resident_80074590(call.a0, call.a1, call.a2), 0x80122230, 2);
        self->armed() = 0;
        goto leave;
    not_armed:
        BLOCK(0x80122238, 6);
        {
            const u16 value = self->record_38()->cell_at<u16>(call.watched);
            v0 = 1;
            if (value != 0) goto leave;
        }
        BLOCK(0x80122250, 1);
        self->armed() = s16(v0);
    leave:
        JOIN(0x80122254, 4);
        return frame.ret();
    }
}

Answer edge_call_on_half_4_body() { return edge_triggered_call({.watched = 4, .a0 = 10, .a1 = -3}); }
Answer edge_call_on_half_2_body() { return edge_triggered_call({.watched = 2, .a0 = 51, .a1 = 12}); }

}  // namespace
}  // namespace stage_g::number_check_object

BODY(stage_g, func_801222DC, stage_g::number_check_object::check_number_body());
BODY(stage_g, func_801221EC, stage_g::number_check_object::edge_call_on_half_4_body());
BODY(stage_g, func_80122264, stage_g::number_check_object::edge_call_on_half_2_body());
// the rising-edge call of the object class of driver 80123BB8, on the u16 at +2 of the record at +0x38
BODY(stage_g, func_80123DA4,
     stage_g::number_check_object::edge_triggered_call({.watched = 2, .a0 = 46, .a1 = -12, .a2 = -40}));
