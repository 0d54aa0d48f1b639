/*
 * Follows the sequence variant's handler and the four phases it dispatches on the byte at +5.
 * Phase 0 waits for a contact value, phase 1 starts descriptors one after another, phase 2 acts on
 * the mode, and phase 3 resets to phase 0. From phase 1 on, the steps are paced by the byte at
 * +0x71, which must read 0xFF before the next one starts. Phase 2 either returns to phase 0 or, in
 * mode 2, ends the object by setting its lifecycle byte to 3.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), returned_record = record(1);
constexpr Address resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C, resident_8006FB0C = 0x8006FB0C,
                  resident_80042354 = 0x80042354, resident_80040D68 = 0x80040D68, resident_atan2 = 0x80085690,
                  resident_8004D4F4 = 0x8004D4F4;
constexpr Place phase = self.u8(5), sub = self.u8(6), contact_value = self.u8(0x2B), mode = self.u8(0x5E),
                step_handshake = self.u8(0x70), byte_71 = self.u8(0x71), progress_800BFAFD = mem.u8(0x800BFAFD),
                handled_object_ptr = mem.u32(0x800BF844), heading = mem.u16(0x800E7ED6);
const Values step_finished{byte_71, 0xFF};
// Indexed by the mode, so mode 1 selects 0x80170100 and mode 2 selects 0x80170200.
const Values descriptors{mem.u32(0x8012A568), {0x80170000, 0x80170100, 0x80170200}};

TEST(TwoVariantSequence, HandlerMakesItsTwoResidentCallsThenRunsThePhase) {
    // Both resident calls come before the phase, unlike in the hopping handler, where they close
    // the frame. A phase above 3 still makes them.
    play({"stage-g-01 stage-g-02", 0x8011CA78, {self}},
         {
             {"phase 0", {}, {}, {{resident_80041098, self}, {resident_8004190C, self}, {0x8011CB20, self}}, only()},
             {"phase 1", {phase, 1}, {}, {resident_80041098, resident_8004190C, 0x8011CBD4}, only()},
             {"phase 2", {phase, 2}, {}, {resident_80041098, resident_8004190C, 0x8011C710}, only()},
             {"phase 3", {phase, 3}, {}, {resident_80041098, resident_8004190C, 0x8011CCD0}, only()},
             {"no phase 4", {phase, 4}, {}, {resident_80041098, resident_8004190C}, only()},
         });
}

TEST(TwoVariantSequence, AContactValueStartsTheSequence) {
    const Calls sequence_start{{resident_80042354, 1, 3}, {resident_80040D68, self, 0x800A3CD0}};
    // The two seeds overlap: 0x85 is the high byte of the little-endian halfword 0x8501. Contact
    // value 2 needs the whole halfword to match, so 0x8502 does nothing, but only the high byte is
    // passed on. That route also sets the sub-state to 2, which makes phase 1 go straight to
    // descriptor 0x8012A538. A lookup that answers 0 still starts the sequence and overwrites the
    // old pointer with 0.
    play({"stage-g-01 stage-g-02", 0x8011CB20, {self}, {{mem.u8(0x800BF80B), 0x85}, {mem.u16(0x800BF80A), 0x8501}}},
         {
             {"no contact value", {}, {}, {}, only()},
             {"contact value 3", {contact_value, 3}, {}, sequence_start, only({{step_handshake, 1}, {phase, 1}})},
             {"contact value 2 with the upper half 0x8501: the record that resident_8006FB0C returns is the handled "
              "object",
              {contact_value, 2},
              {resident_8006FB0C, returned_record},
              Calls{{resident_8006FB0C, self, 0x85}} + sequence_start,
              only({{handled_object_ptr, returned_record}, {sub, 2}, {step_handshake, 1}, {phase, 1}})},
             {"no record answered",
              {{contact_value, 2}, {handled_object_ptr, 0x80123456}},
              {},
              Calls{resident_8006FB0C} + sequence_start,
              only({{handled_object_ptr, 0}, {sub, 2}, {step_handshake, 1}, {phase, 1}})},
             {"another upper half", {{contact_value, 2}, {mem.u16(0x800BF80A), 0x8502}}, {}, {}, only()},
         });
}

TEST(TwoVariantSequence, TheSequenceStartsADescriptorEachTimeAStepHasFinished) {
    // With 0x800BFAFD set, sub-state 0 puts one extra descriptor ahead of the mode's; otherwise it
    // starts the mode's own and moves to phase 2 in the same call. Sub-state 2 leads to phase 3
    // instead and forces mode 2. The handshake byte is set to 1 on each finished step, even for a
    // sub-state that starts nothing.
    play({"stage-g-01 stage-g-02", 0x8011CBD4, {self}, {descriptors, {phase, 1}, {mode, 1}}},
         {
             {"the step has not finished", {sub, 1}, {}, {}, only()},
             {"sub-state 0 starts descriptor 0x8012A508 while 0x800BFAFD is set",
              {step_finished, {progress_800BFAFD, 1}},
              {},
              {{resident_80040D68, self, 0x8012A508}},
              only({{sub, 1}, {step_handshake, 1}})},
             {"or the mode's descriptor at once",
              step_finished,
              {},
              {{resident_80040D68, self, 0x80170100}},
              only({{phase, 2}, {sub, 0}, {step_handshake, 1}})},
             {"the mode's descriptor",
              {step_finished, {sub, 1}, {mode, 2}},
              {},
              {{resident_80040D68, self, 0x80170200}},
              only({{phase, 2}, {sub, 0}, {step_handshake, 1}})},
             {"descriptor 0x8012A538",
              {step_finished, {sub, 2}},
              {},
              {{resident_80040D68, self, 0x8012A538}},
              only({{phase, 3}, {sub, 0}, {mode, 2}, {step_handshake, 1}})},
             {"no sub-state 3", {step_finished, {sub, 3}}, {}, {}, only({step_handshake, 1})},
         });
}

TEST(TwoVariantSequence, PhaseTwoActsOnTheMode) {
    // These give the arctangent arguments: 20 - 50 is -30 from the +0x36 pair and 100 - 40 is 60
    // from the +0x2E pair. Note that the two subtractions run in opposite directions.
    const Values positions{
        {self.s16(0x2E), 100}, {self.s16(0x36), 50}, {mem.s16(0x1F800160), 40}, {mem.s16(0x1F800164), 20}};
    // The heading keeps the low 12 bits of the answer, so 0x1234 is stored as 0x234. It is written
    // on each mode 2 call, finished or not. Mode 0 switching to mode 2 turns the actor in that
    // same call but does not end the object, although the step byte still reads 0xFF. The
    // differences must be taken in 32 bits: 30000 - (-30000) is 60000, which a signed halfword
    // cannot hold.
    play({"stage-g-01 stage-g-02", 0x8011C710, {self}, {descriptors, positions}, {resident_atan2, 0x1234}},
         {
             {"mode 0 goes on",
              {step_finished},
              {},
              {{resident_80040D68, self, 0x800A3E58}},
              only({{mode, 1}, {step_handshake, 1}})},
             {"to mode 2 with the other descriptor chosen, turning the main actor at once",
              {step_finished, {progress_800BFAFD, 1}},
              {},
              {{resident_80040D68, self, 0x80170200}, {resident_atan2, -30, 60}},
              only({{self.u8(0), 2}, {mode, 2}, {step_handshake, 1}, {heading, 0x234}})},
             {"mode 1 starts over", {step_finished, {mode, 1}, {phase, 2}}, {}, {}, only({phase, 0})},
             {"mode 2 ends it",
              {step_finished, {mode, 2}},
              {},
              {resident_atan2},
              only({{self.u8(4), 3}, {heading, 0x234}})},
             {"turns the main actor before the step has finished",
              {mode, 2},
              {},
              {resident_atan2},
              only({heading, 0x234})},
             {"the differences are whole words, not halves",
              {{mode, 2},
               {self.s16(0x2E), 30000},
               {self.s16(0x36), -30000},
               {mem.s16(0x1F800160), -30000},
               {mem.s16(0x1F800164), 30000}},
              {},
              {{resident_atan2, 60000, 60000}},
              only({heading, 0x234})},
             {"an unknown mode", {step_finished, {mode, 3}}, {}, {}, only()},
         });
}

// Phase 1 left the mode at 2 on its way here. Putting it back to 1 keeps the next pass through
// phase 2 from ending the object, since mode 1 only returns to phase 0.
TEST(TwoVariantSequence, Phase3StartsItOver) {
    play(
        {"stage-g-01 stage-g-02", 0x8011CCD0, {self}, {{phase, 3}, {mode, 2}}},
        {
            {"the step has not finished", {}, {}, {}, only()},
            {"the step has finished", step_finished, {}, {{resident_8004D4F4, 0x85, 1}}, only({{mode, 1}, {phase, 0}})},
        });
}

}  // namespace
}  // namespace test
