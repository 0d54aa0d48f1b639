// The composite actor's turn handler: turns one sub-record's third angle by a long or a short turn, with a speed
// that decays until the target is passed, then settles back onto the target and records in a progress bit whether
// the sub-record ended at a nonzero angle; meanwhile sub-record 1's second angle wobbles.
#include "game/game.h"
#include "overlays/stage-d/composite-dispatcher/motion.h"

namespace stage_d::composite {
namespace {

// Carries a turn through three steps, one per call: the set-up picks size, speeds and target, the
// turn adds a shrinking speed until the target is passed, and the settling pulls the angle back
// over the target and fixes it there. The direction chosen at the set-up is kept in bit 0 of
// byte_5E for the settling to read. Each call then ends in a shared tail, where a hit puts the
// angle on its target at once and the wobble is advanced or returned to rest. The turned
// sub-record's flag byte decides whether a finished turn starts a follow-up.
enum TurnStep : u8 { setting_up = 0, turning = 1, settling = 2 };

/// Bits of MovingComposite::turn_bits.
struct TurnBit {
    enum : u8 { keep_sense = 1, long_turn = 0x80 };
};
/// Bits of the turned sub-record's flag byte.
struct TurnedSubRecordBit {
    enum : u8 { calls_80127384 = 1, blocks_follow_up = 0x10, follows_up = 0x80 };
};
// The settling reads just bit 0 of these marks, 1 for growing and 0 for falling, and adding 0x80
// on arrival leaves that bit alone.
inline constexpr u8 grows_mark = 3, falls_mark = 2, arrived_mark = 0x80;
inline constexpr u16 no_flag = 0xFF00;
inline constexpr u32 called_flag_limit = 5;  // flag numbers below it go to resident_8004CBD8 at the set-up

struct Turn {
    s32 size;          // of the turn, in angle units
    s16 speed;         // of the turned sub-record at the start
    s16 wobble_speed;  // of sub-record 1's second angle
    s16 wobble_acceleration;
};
// The speed loses an eighth per call, so the whole run could cover about eight times the starting
// speed: 7168 units for the long turn and 4608 for the short one. Both exceed the size, so the
// target is passed before the speed dies away. A changed size or speed has to keep that margin.
constexpr Turn long_turn{0x1800, 0x380, 14, -2}, short_turn{0x800, 0x240, 16, -8};

Ptr<TurnedSubRecord> turned_sub_record(Ref<MovingComposite> self) {
    return self->turned_sub_record_table(self->turned_index());
}

/// The flag number n from bits 8-14 of +0x62, plus 1 for sub-record 3 unless bit 15 is set.
u32 flag_number(Ref<MovingComposite> self) {
    // A half of 0x0400 gives number 4, or 5 for sub-record 3, which then reaches
    // called_flag_limit.
    u32 number = (self->half_62() >> 8) & 0x7F;
    if (self->turned_index() == 3 && (self->half_62() & 0x8000) == 0) number += 1;
    return number;
}

/// Sets the sub-record's progress bit when its third angle ended nonzero, and clears it when it ended at 0.
void write_flag_bit(Ref<MovingComposite> self) {
    // The progress value is a byte, so numbers 0 to 7 select its bits: number 4 gives the mask
    // 0x10 and turns 0x03 into 0x13.
    const u32 mask = 1u << (flag_number(self) & 31);
    if (turned_sub_record(self)->angle_0C() != 0) {
        turned_sub_records = u8(turned_sub_records | mask);
    } else {
        turned_sub_records = u8(turned_sub_records & ~mask);
    }
}

Answer turn_handler() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MovingComposite> self{s0};
    constexpr Int t{v1}, v{v1}, f{v1}, angle{v0}, size{a3};
    constexpr Ref<TurnedSubRecord> sub{a1};

    ROUTINE(0x8012FD88, 8) {
        frame.open();
        self = a0;
        t = self->sub_state();
        if (t == turning) goto turn;
        BLOCK(0x8012FDA8, 4);
        if (u32(t) >= 2) goto not_below_two;
        BLOCK(0x8012FDB8, 2);
        goto set_up;
    not_below_two:
        BLOCK(0x8012FDC0, 3);
        if (t == settling) goto settle;
        BLOCK(0x8012FDCC, 2);
        goto tail;

    set_up:
        BLOCK(0x8012FDD4, 18);
        sub = turned_sub_record(self);
        // The target is reckoned from an angle of 0 to 4095, which keeps it between -6144 and
        // 10239 and so within 16 bits.
        sub->angle_0C() = sub->angle_0C() & 0xFFF;
        CALL(resident_turn_direction(self->turn_sense() * 16, sub->angle_0A(), 0), 0x8012FE1C, 6);
        self->turn_sense() = u8(v0);
        if ((self->turn_bits() & TurnBit::long_turn) == 0) goto short_one;
        BLOCK(0x8012FE34, 5);
        size = long_turn.size;
        turned_sub_record(self)->angular_speed() = long_turn.speed;
        self->sub_record_1()->wobble_speed() = long_turn.wobble_speed;
        self->sub_record_1()->wobble_acceleration() = long_turn.wobble_acceleration;
        goto senses;
    short_one:
        BLOCK(0x8012FE48, 6);
        size = short_turn.size;
        turned_sub_record(self)->angular_speed() = short_turn.speed;
        self->sub_record_1()->wobble_speed() = short_turn.wobble_speed;
        self->sub_record_1()->wobble_acceleration() = short_turn.wobble_acceleration;
    senses:
        JOIN(0x8012FE60, 5);
        self->wobble_switch() = 1;
        if (self->turn_sense() == 0) goto sense_kept;
        BLOCK(0x8012FE74, 6);
        // The wobble takes its sign from the sense before the flip below, so moving this after the
        // flip would reverse it whenever keep_sense is clear.
        self->sub_record_1()->wobble_speed() = -self->sub_record_1()->wobble_speed();
        self->sub_record_1()->wobble_acceleration() = -self->sub_record_1()->wobble_acceleration();
    sense_kept:
        JOIN(0x8012FE8C, 3);
        if ((self->turn_bits() & TurnBit::keep_sense) != 0) goto target;
        BLOCK(0x8012FE98, 2);
        self->turn_sense() = self->turn_sense() ^ 1;
    target:
        JOIN(0x8012FEA0, 4);
        if (self->turn_sense() == 0) goto falling;
        BLOCK(0x8012FEB0, 9);
        self->byte_5E() = grows_mark;
        self->turn_target() = s16(u16(turned_sub_record(self)->angle_0C()) + size);
        goto flag_byte;
    falling:
        BLOCK(0x8012FED4, 7);
        self->byte_5E() = falls_mark;
        self->turn_target() = s16(u16(turned_sub_record(self)->angle_0C()) - size);
        turned_sub_record(self)->angular_speed() = -turned_sub_record(self)->angular_speed();
    flag_byte:
        JOIN(0x8012FEF0, 6);
        f = turned_sub_record(self)->flag_byte();
        if ((f & TurnedSubRecordBit::calls_80127384) == 0) goto no_call_bit;
        BLOCK(0x8012FF08, 3);
        turned_sub_record(self)->flag_byte() = u8(f | TurnedSubRecordBit::follows_up);
        goto call;
    no_call_bit:
        BLOCK(0x8012FF14, 3);
        if ((f & TurnedSubRecordBit::blocks_follow_up) != 0) goto call;
        BLOCK(0x8012FF20, 6);
        // This has to come before flag_number, which would read a high byte of 0xFF as a real
        // number.
        if ((self->half_62() & no_flag) == no_flag) goto call;
        BLOCK(0x8012FF38, 20);
        if (flag_number(self) >= called_flag_limit) goto block_follow_up;
        BLOCK(0x8012FF88, 19);
        JOIN(0x8012FFD4, 13);
        CALL(resident_8004CBD8(self, flag_number(self) + 1), 0x80130008, 3);
        turned_sub_record(self)->flag_byte() =
            u8(turned_sub_record(self)->flag_byte() | TurnedSubRecordBit::follows_up);
        goto call;
    block_follow_up:
        BLOCK(0x80130014, 4);
        turned_sub_record(self)->flag_byte() = u8(f | TurnedSubRecordBit::blocks_follow_up);
    call:
        JOIN(0x80130024, 4);
        if (self->call_gate() == 0) goto set_up_done;
        BLOCK(0x80130034, 15);
        CALL(resident_80074590(call_id_131, 0, 0), 0x80130070);
    set_up_done:
        BLOCK(0x80130070, 6);
        ++self->sub_state();
        goto tail;

    turn:
        BLOCK(0x80130088, 10);
        sub = turned_sub_record(self);
        sub->angle_0C() = u16(sub->angle_0C() + sub->angular_speed());
        v = sub->angular_speed();
        if (s32(v) <= 0) goto turning_down;
        BLOCK(0x801300B0, 3);
        if (turned_sub_record(self)->angle_0C() < self->turn_target()) goto not_arrived;
        BLOCK(0x801300BC, 2);
        goto arrived;
    turning_down:
        BLOCK(0x801300C4, 4);
        if (s32(v) >= 0) goto not_arrived;
        BLOCK(0x801300D4, 6);
        if (turned_sub_record(self)->angle_0C() > self->turn_target()) goto not_arrived;
    arrived:
        BLOCK(0x801300EC, 12);
        // Adding the sign bit makes the halving round towards zero: -5 gives -2, where a plain
        // shift would give -3.
        turned_sub_record(self)->deceleration() = s16((v + (u32(v) >> 31)) >> 1);
        self->wobble_switch() = 0;
        ++self->sub_state();
        self->byte_5E() = self->byte_5E() | arrived_mark;
        goto tail;
    not_arrived:
        BLOCK(0x8013011C, 6);
        // A short turn up from 0 moves by 576, 504, 441, 386 and 338, and passes its target of
        // 2048 at 2245 on the fifth call. The angle is not wrapped on the way, or the comparison
        // with the target would fail.
        turned_sub_record(self)->angular_speed() = s16(v - (v >> 3));
        goto tail;

    settle:
        BLOCK(0x80130134, 20);
        {
            sub = turned_sub_record(self);
            sub->angle_0C() = u16(sub->angle_0C() + sub->angular_speed());
            // The angle first overshoots and then has to come back across the target. From 2245
            // with speed 338 and deceleration 169 it goes to 2583, 2752, 2752, 2583, 2245 and
            // 1738, and the last, below 2048, settles it.
            const bool is_settled = (self->byte_5E() & 1) != 0
                                        ? turned_sub_record(self)->angle_0C() < self->turn_target()
                                        : self->turn_target() < turned_sub_record(self)->angle_0C();
            if (!is_settled) goto not_settled;
        }
        BLOCK(0x80130184, 9);
        // The mask brings the target back into one turn: 6144 and -2048 both become 2048.
        turned_sub_record(self)->angle_0C() = self->turn_target() & 0xFFF;
        if ((self->half_62() & no_flag) == no_flag) goto settled;
        BLOCK(0x801301A8, 20);
        write_flag_bit(self);
    settled:
        JOIN(0x801301F8, 8);
        self->half_76() = 0;
        self->mode() = 0;
        self->half_48() = 0;
        self->half_4E() = 0;
        f = turned_sub_record(self)->flag_byte();
        if ((f & TurnedSubRecordBit::follows_up) == 0) goto ended;
        BLOCK(0x80130218, 4);
        if ((f & TurnedSubRecordBit::calls_80127384) != 0) goto call_80127384;
        BLOCK(0x80130228, 4);
        if ((f & TurnedSubRecordBit::blocks_follow_up) != 0) goto ended;
        BLOCK(0x80130238, 5);
        // Setting this bit makes the follow-up happen once, since later turns end at the test
        // above.
        turned_sub_record(self)->flag_byte() = u8(f | TurnedSubRecordBit::blocks_follow_up);
        goto call_80131768;
    not_settled:
        BLOCK(0x8013024C, 6);
        sub = turned_sub_record(self);
        sub->angular_speed() = u16(sub->angular_speed() - sub->deceleration());
        goto tail;
    call_80127384:
        BLOCK(0x8013032C, 4);
        CALL(spawn_for_caller(self), 0x8013033C, 4);
        // On a zero result the calls_80127384 bit stays set and just follows_up is cleared, so the
        // next set-up asks for the follow-up again.
        if (u16(v0) == 0) goto no_record;
        BLOCK(0x8013034C, 10);
        self->half_7A() = 0;
        turned_sub_record(self)->flag_byte() =
            u8(turned_sub_record(self)->flag_byte() & ~TurnedSubRecordBit::calls_80127384);
        goto call_80131768;
    no_record:
        BLOCK(0x80130374, 8);
        turned_sub_record(self)->flag_byte() =
            u8(turned_sub_record(self)->flag_byte() & ~TurnedSubRecordBit::follows_up);
        goto ended;
    call_80131768:
        BLOCK(0x801303A4, 6);
        CALL(start_picked_pair(self, self->turned_index(), 0), 0x801303BC);
    ended:
        BLOCK(0x801303BC, 15);
        self->type() = 0;
        self->sub_state() = 0;
        self->byte_5E() = 0;

    tail:
        JOIN(0x801303F8, 2);
        CALL(check_multi_part_hit(self), 0x80130400, 4);  // stage D: "the trigger routine"
        if (v0 == 0) goto wobble;
        BLOCK(0x80130410, 20);
        // A nonzero result cuts the turn short from any step: the angle jumps to the target and
        // the progress bit is written to match.
        turned_sub_record(self)->angle_0C() = self->turn_target() & 0xFFF;
        write_flag_bit(self);
    wobble:
        JOIN(0x80130460, 4);
        if (self->wobble_switch() == 0) goto at_rest;
        BLOCK(0x80130470, 3);
        if (self->wobble_switch() != 1) goto back;
        BLOCK(0x8013047C, 10);
        angle = self->sub_record_1()->angle_0A();
        // The angle takes the old speed before the speed changes. The short turn's wobble adds 16,
        // 8, 0, -8 and -16, which brings the angle back to its start after five calls.
        self->sub_record_1()->angle_0A() = s16(angle + self->sub_record_1()->wobble_speed());
        self->sub_record_1()->wobble_speed() =
            s16(self->sub_record_1()->wobble_speed() + self->sub_record_1()->wobble_acceleration());
        goto back;
    at_rest:
        BLOCK(0x801304F4, 8);
        self->sub_record_1()->angle_0A() = self->second_angle_rest();
    back:
        JOIN(0x80130514, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::composite

BODY(stage_d, func_8012FD88, stage_d::composite::turn_handler());
