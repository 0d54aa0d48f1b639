// The controller keyed on m, the main actor's +0x2A: each state's handler writes fixed parameters into the controller
// record and the scratchpad, and moves the state on when m, or the main actor's x, crosses the handler's values.
#include "overlays/stage-d/code-byte-controller/controller_record.h"

namespace stage_d::code_byte_controller {
namespace {

// The state is the index, and the bound of 17 is tested before the jump; a state past the end
// leaves the record unchanged for the run.
constexpr Table<u32> handlers{0x80109014};
constexpr int handler_count = 17;
constexpr Routine start_flag_routine{0x8010CCC0}, ramp_by_reference{0x8010CED0};
// Masking with 0x3F clears bit 6 together with bit 7: 0xC5 becomes 0x05.
constexpr u8 bit_7 = 0x80, low_six_bits = 0x3F;  // in the record's byte +0x64
constexpr u8 bit_0 = 0x01;                       // in its byte +0x66
constexpr int point_a2 = 224;

// The helpers below use these two registers instead of parameters, so they may be called only
// after control has loaded s0 and s1.
constexpr Ref<ControllerRecord> self{s0};
constexpr Ref<MainActor> main{s1};

/// Copies the main actor's position into the record's vector and hands it to resident_8006E3F4.
Call take_main_actor_position() {
    self->controller_vector()->x() = main->x();
    self->controller_vector()->y() = main->y();
    self->controller_vector()->z() = main->z();
    return resident_8006E3F4(self, self->controller_vector());
}

Call call_8006CEC4(Ptr<Position> frame_vector) { return resident_8006CEC4(point_p, frame_vector, point_a2); }

void set_state(s32 state) { self->controller_state() = state; }

Answer control() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    // The vector lies in control's own stack frame at +16, so its address is good only until
    // control returns.
    constexpr LocalRecord<Position> frame_vector{16};
    // w, next and h are all v0, and s and m are both v1. Loading one destroys the others, which is
    // why next is set right before its jump and handlers read the state from the record again.
    constexpr Int w{v0}, next{v0};
    constexpr Var<u8> s{v1};   // read once for the bound and the table
    constexpr Var<u8> m{v1};   // the main actor's +0x2A, read once by each handler for its tests; handler 10 again
    constexpr Var<s16> h{v0};  // P's x, read once for both bounds

    STORES(0x8010CF94, 0x8010CFA8, 0x8010CFB4, 0x8010CFFC, 0x8010D00C, 0x8010D01C, 0x8010D030, 0x8010D03C, 0x8010D040,
           0x8010D058, 0x8010D09C, 0x8010D0BC, 0x8010D0C4, 0x8010D0CC, 0x8010D0EC, 0x8010D104, 0x8010D124, 0x8010D154,
           0x8010D188, 0x8010D198, 0x8010D1AC, 0x8010D1BC, 0x8010D1C4, 0x8010D1F0, 0x8010D1F8, 0x8010D204, 0x8010D20C,
           0x8010D210, 0x8010D254, 0x8010D258, 0x8010D280, 0x8010D290, 0x8010D2D0, 0x8010D2F8, 0x8010D300, 0x8010D328,
           0x8010D330, 0x8010D35C, 0x8010D368, 0x8010D374, 0x8010D384, 0x8010D39C, 0x8010D3A4, 0x8010D3D8, 0x8010D3E4,
           0x8010D3F0, 0x8010D400, 0x8010D408, 0x8010D414, 0x8010D434, 0x8010D45C, 0x8010D464, 0x8010D47C, 0x8010D48C,
           0x8010D4A4, 0x8010D4B0, 0x8010D4BC, 0x8010D4CC, 0x8010D4E4, 0x8010D4EC, 0x8010D4F8, 0x8010D50C, 0x8010D510,
           0x8010D518, 0x8010D51C, 0x8010D534, 0x8010D590, 0x8010D59C, 0x8010D5AC, 0x8010D5B4, 0x8010D5B8, 0x8010D5C0,
           0x8010D5DC, 0x8010D5FC, 0x8010D618, 0x8010D620, 0x8010D628, 0x8010D678, 0x8010D684, 0x8010D690, 0x8010D698,
           0x8010D6D8, 0x8010D6E0, 0x8010D6EC, 0x8010D6F0, 0x8010D754, 0x8010D758, 0x8010D794, 0x8010D7A0, 0x8010D7A8,
           0x8010D7B4, 0x8010D804, 0x8010D828, 0x8010D840, 0x8010D848, 0x8010D854, 0x8010D860, 0x8010D868, 0x8010D884);
    ROUTINE(0x8010CF90, 10) {
        frame.open();
        self = a0;
        main = main_actor;
        // While the flag is set, the routine replaces the state handlers for the run, and control
        // does not touch the state itself.
        if (start_flag) {
            BLOCK(0x8010CFB8, 2);
            CALL(start_flag_routine(self), 0x8010CFC0, 2);
            goto finish;
        }
        BLOCK(0x8010CFC8, 5);
        s = self->controller_state();
        if (s >= handler_count) goto finish;
        BLOCK(0x8010CFDC, 7);
        JUMP(handlers[u32(s)])
        CASE(0x8010CFF8, 6) {
            // Handler 0: +0x28 moves 4 toward 0, and with m = 1 P's x is clamped to 3000 to 13000.
            self->half_52() = 1024;
            w = self->word_28();
            self->byte_72() = 0;
            if (w > 0) {
                BLOCK(0x8010D034, 3);
                self->word_28() = w - 4;
                // The moved value is stored first and replaced by 0 if it crossed: 2 becomes -2
                // and then 0, while -3 becomes 1 and then 0. A value of 0 is left as it is.
                if (w - 4 < 0) {
                    BLOCK(0x8010D040, 1);
                    self->word_28() = 0;
                }
            } else {
                BLOCK(0x8010D010, 2);
                if (w < 0) {
                    BLOCK(0x8010D018, 5);
                    self->word_28() = w + 4;
                    if (w + 4 > 0) {
                        BLOCK(0x8010D02C, 2);
                        self->word_28() = 0;
                    }
                }
            }
            JOIN(0x8010D044, 4);
            // This test comes before those on m, so a nonzero byte moves the state on whatever m
            // is.
            if (main->mode_byte_16B()) {
                BLOCK(0x8010D054, 4);
                self->half_26() = 0;
                next = self->controller_state() + 1;
                goto set_next;
            }
            BLOCK(0x8010D064, 4);
            m = main->code_byte_2A();
            if (m == 1) {
                BLOCK(0x8010D074, 7);
                h = point_p->x();
                if (h < 3000) {
                    BLOCK(0x8010D090, 6);
                    self->byte_66() |= bit_0;
                    a0 = 3000;
                    goto clamp_x;
                }
                BLOCK(0x8010D0A8, 3);
                // 13000 itself is allowed; from 13001 on the x is pulled back. Both ends set bit 0
                // of +0x66, but only this one also stores 64 in +0x72.
                if (h >= 13001) {
                    BLOCK(0x8010D0B4, 6);
                    self->byte_72() = 64;
                    self->byte_66() |= bit_0;
                    a0 = 13000;
                clamp_x:
                    JOIN(0x8010D0CC, 2);
                    point_p->x() = a0;
                }
                JOIN(0x8010D0D4, 5);
                // Three sources for +0x26 in falling priority: the main actor's flag gives 0, the
                // progress byte gives -600, and otherwise the reference x decides.
                if (main->flag_bits() & MainStatus::bit_8000) {
                    BLOCK(0x8010D0E8, 2);
                    self->half_26() = 0;
                } else {
                    BLOCK(0x8010D0F0, 4);
                    if (progress_800BF821) {
                        BLOCK(0x8010D100, 2);
                        self->half_26() = -600;
                    } else {
                        BLOCK(0x8010D108, 6);
                        a0 = ref_position->x();
                        // From 13901 on +0x26 keeps its earlier value. At 11600 or below it
                        // becomes 0, and between them it grows with the distance.
                        if (a0 < 13901) {
                            a1 = a0 - 11600;
                            BLOCK(0x8010D120, 2);
                            self->half_26() = 0;
                            if (a1 > 0) {
                                BLOCK(0x8010D128, 12);
                                // 120 * d / 2300, by the reciprocal.
                                const s32 t = s32((u32(a1) * 16 - u32(a1)) << 11);
                                // The factor with the shift by 7 divides by 2300, and the final
                                // shift by 8 takes the 30720 in t down to 120. A distance of 1150
                                // gives 35328000, then 15360, then 60; the largest, 2300, gives
                                // 120 and stays well inside 32 bits.
                                mul_high(t, 0x0E3F388B);
                                self->half_26() = ((high_word() >> 7) - (t >> 31)) >> 8;
                            }
                        }
                    }
                }
                JOIN(0x8010D158, 6);
                // The x is read again, so the clamped value counts. From 12001 on +0x28 moves 8
                // toward -128, against the 4 toward 0 at the top of the handler: starting at 0 it
                // goes to -8, -12, -16 and so on, a net 4 a run, and reaches -128 in the 31st run.
                // There the two moves give -124 and -132, and the limit restores -128.
                if (point_p->x() < 12001) goto finish;
                w = self->word_28();
                if (w == -128) goto finish;
                BLOCK(0x8010D170, 4);
                if (w < -128) {
                    BLOCK(0x8010D180, 2);
                    a0 = w + 8;
                    JOIN(0x8010D188, 3);
                    self->word_28() = a0;
                    if (!(s32(a0) > -128)) goto finish;
                } else {
                    BLOCK(0x8010D194, 3);
                    a0 = w - 8;
                    self->word_28() = a0;
                    JOIN(0x8010D1A0, 2);
                    if (!(s32(a0) < -128)) goto finish;
                }
                BLOCK(0x8010D1A8, 2);
                self->word_28() = -128;
                goto finish;
            }
            BLOCK(0x8010D1B0, 2);
            if (m == 2) {
                BLOCK(0x8010D1B8, 4);
                // Replaces the 1024 and the 0 stored at the top of this handler, so those values
                // remain for other m.
                self->half_52() = 0;
                self->byte_72() = 130;
                goto finish;
            }
            BLOCK(0x8010D1C8, 2);
            if (m == 4) {
                BLOCK(0x8010D1D0, 2);
                CALL(resident_8006E8F8(self), 0x8010D1D8, 2);
                next = 3;
                goto set_next;
            }
            BLOCK(0x8010D1E0, 2);
            if (m == 31) goto state_14;
            BLOCK(0x8010D1E8, 2);
            // What is left below 12 (0, 3 and 5 to 11) stays in this state; 12 and above, apart
            // from 31, goes to state 2 with +0x28 cleared.
            if (m < 12) goto finish;
            BLOCK(0x8010D1F0, 3);
            set_state(2);
            self->word_28() = 0;
            goto finish;
        }
        CASE(0x8010D1FC, 10) {
            scratch_1F8000EE = -1300;
            self->half_26() = -600;
            self->half_56() = 0;
            m = main->code_byte_2A();
            if (m == 1) {
                // Both ways out of this handler call resident_8006E8F8 before the state changes;
                // any m other than 1 and 10 stays and has the three values above written again
                // next run.
                BLOCK(0x8010D224, 2);
                CALL(resident_8006E8F8(self), 0x8010D22C, 3);
                next = self->controller_state() - 1;
                goto set_next;
            }
            BLOCK(0x8010D238, 3);
            if (m != 10) goto finish;
            BLOCK(0x8010D244, 2);
            CALL(resident_8006E8F8(self), 0x8010D24C, 2);
            next = 3;
            goto set_next;
        }
        CASE(0x8010D254, 6) {
            self->word_28() = 0;
            self->half_26() = 0;
            m = main->code_byte_2A();
            // Three values of m lead out: 37 to state 9, 1 to state 0 and 20 to state 10. With any
            // other m both zeros are simply stored again.
            if (m == 37) {
                BLOCK(0x8010D26C, 2);
                next = 9;
                goto set_next;
            }
            BLOCK(0x8010D274, 2);
            if (m == 1) {
                BLOCK(0x8010D27C, 2);
                set_state(0);
                goto finish;
            }
            BLOCK(0x8010D284, 2);
            if (m != 20) goto finish;
            BLOCK(0x8010D28C, 2);
            set_state(10);
            goto finish;
        }
        CASE(0x8010D294, 2) {
            // The ramp routine runs before m is looked at, so it also runs in the run that leaves
            // this state.
            CALL(ramp_by_reference(self), 0x8010D29C, 4);
            m = main->code_byte_2A();
            if (m == 11) {
                BLOCK(0x8010D2AC, 2);
                next = 6;
                goto set_next;
            }
            BLOCK(0x8010D2B4, 2);
            // m = 1 or a nonzero mode byte gives state 1. Only when both fail is the main actor's
            // x considered.
            if (m != 1) {
                BLOCK(0x8010D2BC, 4);
                if (!main->mode_byte_16B()) goto low_x;
            }
            BLOCK(0x8010D2CC, 2);
            set_state(1);
            goto finish;
        low_x:
            BLOCK(0x8010D2D4, 5);
            if (main->x() >= 5400) goto finish;
            BLOCK(0x8010D2E8, 7);
            {
                // Both bytes are read before either is written. Bit 7 goes on together with the
                // step to the next state, and the next handler takes it off when it steps back.
                const u8 value_64 = self->byte_64();
                const u8 state = self->controller_state();
                self->byte_64() = value_64 | bit_7;
                self->controller_state() = state + 1;
            }
            goto finish;
        }
        CASE(0x8010D304, 5) {
            // The exact opposite of the x test above: 5399 moves on and 5400 moves back, with no
            // band between them in which the state would stick.
            if (main->x() >= 5400) {
                BLOCK(0x8010D318, 7);
                {
                    const u8 state = self->controller_state();
                    const u8 value_64 = self->byte_64();
                    self->controller_state() = state - 1;
                    self->byte_64() = value_64 & low_six_bits;
                }
                goto finish;
            }
            BLOCK(0x8010D334, 4);
            m = main->code_byte_2A();
            if (m == 3) {
                BLOCK(0x8010D344, 3);
                next = self->controller_state() + 1;
                goto set_next;
            }
            BLOCK(0x8010D350, 14);
            self->byte_64() = self->byte_64() | bit_7;
            // The main actor's position is handed over first. Then the fixed vector is completed
            // at store_frame_vector_z, which expects its z in a0.
            CALL(take_main_actor_position(), 0x8010D388, 10);
            frame_vector->x() = 6300;
            frame_vector->y() = -2585;
            a0 = 4180;
            goto store_frame_vector_z;
        }
        CASE(0x8010D3B0, 4) {
            m = main->code_byte_2A();
            // Going back for m = 10 leaves bit 7 of +0x64 as it is, and the vector is not passed
            // on in that run.
            if (m == 10) {
                BLOCK(0x8010D3C0, 3);
                next = self->controller_state() - 1;
                goto set_next;
            }
            BLOCK(0x8010D3CC, 14);
            self->byte_64() = self->byte_64() | bit_7;
            CALL(take_main_actor_position(), 0x8010D404, 8);
            frame_vector->x() = 5992;
            a0 = main->y();
            frame_vector->z() = 5574;
            a1 = -3700;
            // The vector's y depends on the main actor's height in three bands: below -2300 it is
            // -3700, from -2300 to -1901 it is -2630, and from -1900 up it is -1681. A height of
            // -2000 gives -2630.
            if (s32(a0) >= -2300) {
                BLOCK(0x8010D424, 3);
                a1 = -2630;
                if (s32(a0) >= -1900) {
                    BLOCK(0x8010D430, 1);
                    a1 = -1681;
                }
            }
            JOIN(0x8010D434, 6);
            frame_vector->y() = a1;
            CALL(call_8006CEC4(frame_vector), 0x8010D44C, 2);
            goto finish;
        }
        CASE(0x8010D454, 9) {
            scratch_1F8000EE = -1000;
            self->half_26() = -1100;
            m = main->code_byte_2A();
            if (m != 10) goto finish;
            BLOCK(0x8010D478, 2);
            set_state(3);
            // Shares the call in a later handler, which must find the new state already written,
            // since it goes straight to finish afterwards.
            goto call_8006E8F8;
        }
        CASE(0x8010D480, 8) {
            // The two top bits are cleared before m is tested, so leaving for state 2 leaves them
            // clear. Staying sets bit 7 again from the masked value in a0.
            a0 = self->byte_64() & low_six_bits;
            self->byte_64() = a0;
            m = main->code_byte_2A();
            if (m != 37) {
                next = 2;
                goto set_next;
            }
            BLOCK(0x8010D4A0, 12);
            self->byte_64() = a0 | bit_7;
            CALL(take_main_actor_position(), 0x8010D4D0, 9);
            frame_vector->x() = 13647;
            frame_vector->y() = -3981;
            a0 = 7165;
        // Two handlers meet here with x and y stored and z waiting in a0, so a0 must not be reused
        // between its load and the jump.
        store_frame_vector_z:
            JOIN(0x8010D4F4, 2);
            frame_vector->z() = a0;
            CALL(call_8006CEC4(frame_vector), 0x8010D4FC, 2);
            goto finish;
        }
        CASE(0x8010D504, 12) {
            self->byte_77() = 0;
            scratch_1F8000EE = -1998;
            self->half_26() = -992;
            self->half_56() = 0;
            m = main->code_byte_2A();
            // Below 20 leads back to state 2, 20 to 22 stays, and 23 or more moves on. The four
            // values above are written in each of these cases.
            if (m < 20) {
                BLOCK(0x8010D534, 1);
                set_state(2);
            call_8006E8F8:
                JOIN(0x8010D538, 2);
                CALL(resident_8006E8F8(self), 0x8010D540, 2);
                goto finish;
            }
            BLOCK(0x8010D548, 3);
            if (m < 23) goto finish;
            BLOCK(0x8010D554, 3);
            next = self->controller_state() + 1;
            goto set_next;
        }
        CASE(0x8010D560, 5) {
            m = main->code_byte_2A();
            if (m < 23) {
                BLOCK(0x8010D574, 3);
                next = self->controller_state() - 1;
                goto set_next;
            }
            BLOCK(0x8010D580, 3);
            // 23 to 27 is this handler's own range. The handler above moves on at 23 and this one
            // goes back at 22, so no m makes the state swing between them.
            if (m < 28) {
                BLOCK(0x8010D5A8, 7);
                self->byte_77() = 1;
                self->byte_74() = 0;
                self->half_26() = 0;
                scratch_1F8000EE = -1750;
                goto finish;
            }
            BLOCK(0x8010D58C, 7);
            // The first two values of the next range are stored already on the way out, so they
            // hold before the next handler has run.
            self->byte_74() = 2;
            self->half_4A() = -3000;
            next = self->controller_state() + 1;
            goto set_next;
        }
        CASE(0x8010D5C4, 5) {
            m = main->code_byte_2A();
            if (m < 28) {
                BLOCK(0x8010D5D8, 4);
                self->byte_74() = 0;
                next = self->controller_state() - 1;
                goto set_next;
            }
            BLOCK(0x8010D5E8, 3);
            // This test must come before the one for 30, because 32 and above passes that one too.
            // It clears +0x74 and goes to state 15, whereas 30 and 31 step on by one with +0x74
            // unchanged.
            if (m >= 32) {
                BLOCK(0x8010D5F4, 3);
                self->byte_74() = 0;
                next = 15;
                goto set_next;
            }
            BLOCK(0x8010D600, 2);
            if (m >= 30) {
                BLOCK(0x8010D608, 3);
                next = self->controller_state() + 1;
                goto set_next;
            }
            BLOCK(0x8010D614, 10);
            self->byte_74() = 2;
            self->half_4A() = -3000;
            self->half_56() = 128;
            // With 28 or 29 the fixed values above are stored, but a nonzero flag byte leaves
            // +0x26 and the scratchpad halfword as an earlier run set them.
            if (main->flags_145()) goto finish;
            BLOCK(0x8010D63C, 4);
            if (!progress_800BF9DF) goto handler_10_tail;
            BLOCK(0x8010D64C, 4);
            if (main->code_byte_2A() != 29) goto handler_10_join;  // m, read again past the byte 0x800BF9DF
            BLOCK(0x8010D65C, 5);
            // The pair -1400 and -600 needs three things: a nonzero progress byte, m equal to 29
            // and a y of -2299 or more. If one fails, the pair is 0 and -1750.
            if (main->y() < -2299) goto handler_10_join;
            BLOCK(0x8010D670, 6);
            self->half_26() = -1400;
            scratch_1F8000EE = -600;
            goto finish;
        handler_10_tail:
            BLOCK(0x8010D688, 1);
        handler_10_join:
            JOIN(0x8010D68C, 1);
            JOIN(0x8010D690, 3);
            scratch_1F8000EE = -1750;
            self->half_26() = 0;
            goto finish;
        }
        CASE(0x8010D69C, 5) {
            m = main->code_byte_2A();
            // Only m = 30 stays here; 29 and below steps back and 31 and above moves on, in both
            // cases without writing the three values.
            if (m < 30) {
                BLOCK(0x8010D6B0, 3);
                next = self->controller_state() - 1;
                goto set_next;
            }
            BLOCK(0x8010D6BC, 3);
            if (m == 30) {
                BLOCK(0x8010D6D4, 7);
                self->half_26() = -224;
                scratch_1F8000EE = -2070;
                self->half_56() = -256;
                goto finish;
            }
            BLOCK(0x8010D6C8, 3);
            next = self->controller_state() + 1;
            goto set_next;
        }
        CASE(0x8010D6F0, 5) {
            // Cleared on each run before the tests, so the 3 set further down lasts only while P's
            // z stays below 7221 and this state is kept.
            self->byte_72() = 0;
            m = main->code_byte_2A();
            if (m == 38) {
                BLOCK(0x8010D704, 2);
                next = 16;
                goto set_next;
            }
            BLOCK(0x8010D70C, 2);
            // 38 and 34 are picked out before the test for below 31, so every other m from 31 up,
            // such as 35, stays in this state.
            if (m == 34) {
                BLOCK(0x8010D714, 3);
                next = self->controller_state() + 1;
                goto set_next;
            }
            BLOCK(0x8010D720, 3);
            if (m < 31) {
                BLOCK(0x8010D72C, 3);
                next = self->controller_state() - 1;
                goto set_next;
            }
            BLOCK(0x8010D738, 7);
            if (point_p->z() < 7221) {
                BLOCK(0x8010D754, 1);
                self->byte_72() = 3;
            }
            JOIN(0x8010D758, 5);
            self->half_56() = 0;
            if (main->flags_145()) goto finish;
            BLOCK(0x8010D76C, 4);
            // The same choice of pairs as for m = 29 above but with no test on m, and with -224
            // and -2070 as the other pair.
            if (progress_800BF9DF) {
                BLOCK(0x8010D77C, 5);
                if (main->y() >= -2299) {
                    BLOCK(0x8010D790, 5);
                    self->half_26() = -1400;
                    scratch_1F8000EE = -600;
                    goto finish;
                }
            }
            BLOCK(0x8010D7A4, 5);
            self->half_26() = -224;
            scratch_1F8000EE = -2070;
            goto finish;
        }
        CASE(0x8010D7B8, 5) {
            m = main->code_byte_2A();
            if (m < 32) {
                BLOCK(0x8010D7CC, 3);
                next = 12;
                goto set_next;
            }
            if (m == 35) {
                BLOCK(0x8010D7D8, 3);
                next = self->controller_state() - 1;
                goto set_next;
            }
            BLOCK(0x8010D7E4, 9);
            {
                // The halfword at 0x1F8000EE: -1800 + 2 * max(0, Q's y + 1330), held at -800 or below.
                const u16 q = point_q->y();
                // Q's y of -1130 gives 200, doubled to 400, so the halfword ends at -1400. At
                // -1330 or below it stays at -1800, and -829 would give -798 and is held at -800.
                scratch_1F8000EE = -1800;
                const s16 d = s16(q + 1330);
                a0 = d;
            }
            JOIN(0x8010D808, 2);
            a1 = 0;
            if (s32(a0) > 0) {
                BLOCK(0x8010D810, 1);
                a1 = s32(a0) * 2;
            }
            JOIN(0x8010D814, 11);
            a0 = u16(scratch_1F8000EE) + a1;
            scratch_1F8000EE = a0;
            // The sum is made on the unsigned halfword, so it has to be cast back to signed here:
            // 63736 + 400 is 64136, which reads as -1400.
            if (s16(a0) >= -799) {
                BLOCK(0x8010D840, 2);
                scratch_1F8000EE = -800;
            }
            JOIN(0x8010D848, 4);
            self->half_26() = -800;
            self->half_56() = 256;
            goto finish;
        }
        CASE(0x8010D858, 10) {
            scratch_1F8000EE = -1700;
            self->half_56() = -256;
            m = main->code_byte_2A();
            // The state is kept from 38 up. Anything lower falls into state_14, which handler 0
            // also jumps to when m is 31.
            if (m >= 38) goto finish;
        state_14:
            BLOCK(0x8010D880, 1);
            next = 14;
        // The common exit for handlers that carry their new state in v0. It only stores the
        // number; the new state's handler first runs in the next call, so each run goes through
        // one handler at most.
        set_next:
            JOIN(0x8010D884, 1);
            set_state(next);
        }
        ALSO(0x8010D888);
        END_JUMP
    finish:
        JOIN(0x8010D888, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::code_byte_controller

BODY(stage_d, func_8010CF90, stage_d::code_byte_controller::control());
