/*
 * Serialises a Module into XM bytes. Bytes gathers little-endian fields. WriteXm writes the header
 * and order table, then every pattern, then every instrument with its sample, and the counts in
 * the header must agree with what follows. Patterns are written in packed form, and their packed
 * size is filled in afterwards with PatchU16.
 */
#include "xm_writer.h"

#include <algorithm>

namespace musicgen {

namespace {

class Bytes {
  public:
    std::vector<uint8_t> data;
    void U8(unsigned v) { data.push_back(static_cast<uint8_t>(v)); }
    void U16(unsigned v) {
        U8(v & 0xff);
        U8((v >> 8) & 0xff);
    }
    void U32(uint32_t v) {
        U16(v & 0xffff);
        U16(v >> 16);
    }
    void Text(const std::string& s, size_t width) {
        for (size_t i = 0; i < width; ++i) U8(i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
    }
    void Zeros(size_t n) { data.insert(data.end(), n, 0); }
    void PatchU16(size_t at, unsigned v) {
        data[at] = static_cast<uint8_t>(v & 0xff);
        data[at + 1] = static_cast<uint8_t>((v >> 8) & 0xff);
    }
};

void WritePattern(Bytes& out, const Pattern& p) {
    // Pattern header length 9: this field (4), packing type (1), row count (2) and packed size
    // (2).
    out.U32(9);  // header length
    out.U8(0);   // packing type
    out.U16(static_cast<unsigned>(p.rows));
    const size_t sizeAt = out.data.size();
    // Placeholder for the packed size, overwritten once the cells are written.
    out.U16(0);
    const size_t start = out.data.size();
    for (const Cell& c : p.cells) {
        // Packed form: a flag byte says which of the five fields follow.
        unsigned flags = 0x80;
        if (c.note) flags |= 1;
        if (c.instrument) flags |= 2;
        if (c.volume) flags |= 4;
        if (c.effect) flags |= 8;
        if (c.param) flags |= 16;
        out.U8(flags);
        if (c.note) out.U8(c.note);
        if (c.instrument) out.U8(c.instrument);
        if (c.volume) out.U8(c.volume);
        if (c.effect) out.U8(c.effect);
        if (c.param) out.U8(c.param);
    }
    out.PatchU16(sizeAt, static_cast<unsigned>(out.data.size() - start));
}

void WriteInstrument(Bytes& out, const Instrument& ins) {
    const size_t headerStart = out.data.size();
    // Instrument header size. The fields below are padded up to it at the end.
    out.U32(263);
    out.Text(ins.name, 22);
    out.U8(0);
    out.U16(1);     // one sample
    out.U32(40);    // sample header size
    // Note-to-sample table, 96 entries.
    out.Zeros(96);  // every note uses sample 0
    // The envelope table always holds 12 points. Unused points are zero and points beyond 12 are
    // dropped.
    std::array<EnvelopePoint, 12> env{};
    const size_t points = std::min<size_t>(ins.envelope.size(), 12);
    std::copy_n(ins.envelope.begin(), points, env.begin());
    for (const auto& p : env) {
        out.U16(p.tick);
        out.U16(p.value);
    }
    out.Zeros(48);  // no panning envelope
    out.U8(static_cast<unsigned>(points));
    out.U8(0);
    out.U8(ins.sustainPoint >= 0 ? static_cast<unsigned>(ins.sustainPoint) : 0);
    out.U8(0);
    out.U8(0);
    out.Zeros(3);
    // Bit 0 turns the volume envelope on and bit 1 turns the sustain point on.
    out.U8((points ? 1u : 0u) | (ins.sustainPoint >= 0 ? 2u : 0u));
    out.U8(0);
    out.U8(0);  // vibrato: sine
    out.U8(ins.vibratoSweep);
    out.U8(ins.vibratoDepth);
    out.U8(ins.vibratoRate);
    out.U16(ins.fadeout);
    out.Zeros(headerStart + 263 - out.data.size());  // reserved up to the declared size

    // Lengths and loop bounds are in bytes, so 16-bit frame counts are doubled.
    out.U32(static_cast<uint32_t>(ins.pcm.size() * 2));
    out.U32(ins.loop ? ins.loopStart * 2 : 0);
    out.U32(ins.loop ? ins.loopLength * 2 : 0);
    out.U8(ins.volume);
    out.U8(static_cast<uint8_t>(ins.finetune));
    out.U8((ins.loop ? 1u : 0u) | 0x10u);  // forward loop, 16-bit
    out.U8(ins.panning);
    out.U8(static_cast<uint8_t>(ins.relativeNote));
    out.U8(0);
    out.Text(ins.name, 22);
    // Sample data is stored as deltas.
    int16_t previous = 0;
    for (int16_t s : ins.pcm) {
        out.U16(static_cast<uint16_t>(static_cast<int16_t>(s - previous)));
        previous = s;
    }
}

}  // namespace

std::vector<uint8_t> WriteXm(const Module& m) {
    Bytes out;
    out.Text("Extended Module: ", 17);
    out.Text(m.name, 20);
    out.U8(0x1a);
    out.Text("Korvane musicgen", 20);
    out.U16(0x0104);
    // Header size counted from this field: 4 + eight 16-bit fields (16) + 256 order bytes = 276.
    out.U32(276);
    out.U16(static_cast<unsigned>(m.orders.size()));
    out.U16(static_cast<unsigned>(m.restart));
    out.U16(static_cast<unsigned>(m.channels));
    out.U16(static_cast<unsigned>(m.patterns.size()));
    out.U16(static_cast<unsigned>(m.instruments.size()));
    out.U16(1);  // linear frequency table
    out.U16(static_cast<unsigned>(m.speed));
    out.U16(static_cast<unsigned>(m.bpm));
    // The order table is always 256 bytes. Unused entries are zero and orders beyond 256 are not
    // written.
    for (size_t i = 0; i < 256; ++i) out.U8(i < m.orders.size() ? m.orders[i] : 0);
    for (const Pattern& p : m.patterns) WritePattern(out, p);
    for (const Instrument& ins : m.instruments) WriteInstrument(out, ins);
    return out.data;
}

}  // namespace musicgen
