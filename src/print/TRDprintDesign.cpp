/*
 * Builds the settings of the named text printers as plain values. Each factory starts from the
 * struct's defaults and overwrites only what differs, so a default changed in the header reaches
 * every set that doesn't override it. The invoice family goes through one helper that takes the
 * page size, line spacing and pitch and turns progress on; the boleto and certificate sets are
 * filled directly. Nothing is shared between calls.
 */
#include "print/TRDprintDesign.h"

namespace korva {

namespace {

// What every component of the invoiced-documents list shares: Epson on LPT1
// through the spooler, accents transliterated, margins 10, progress shown,
// no preview, one copy.
TRDprintDesign notaFaturada(int linhas, int colunas, TTamanhoQteLPP lpp, TFonteTamanhoPadrao fonte)
{
    TRDprintDesign d;
    d.TamanhoQteLinhas = linhas;
    d.TamanhoQteColunas = colunas;
    d.TamanhoQteLPP = lpp;
    d.FonteTamanhoPadrao = fonte;
    d.MostrarProgresso = true;
    return d;
}

} // namespace

TRDprintDesign TRDprintDesign::NotaFaturada_RDprint() { return notaFaturada(72, 170, Seis, S20cpp); }
TRDprintDesign TRDprintDesign::NotaFaturada_RDprint1() { return notaFaturada(64, 80, Oito, S17cpp); }
TRDprintDesign TRDprintDesign::NotaFaturada_RDprint2() { return notaFaturada(66, 80, Seis, S12cpp); }
TRDprintDesign TRDprintDesign::NotaFaturada_RDprint3() { return notaFaturada(66, 80, Seis, S12cpp); }
TRDprintDesign TRDprintDesign::NotaFaturada_RDprint4() { return notaFaturada(66, 80, Seis, S10cpp); }
TRDprintDesign TRDprintDesign::NotaFaturada_RDPrintDup() { return notaFaturada(36, 80, Seis, S10cpp); }
TRDprintDesign TRDprintDesign::NotaFaturada_RDReceituario() { return notaFaturada(66, 166, Seis, S12cpp); }

TRDprintDesign TRDprintDesign::Boleto_RDprint()
{
    TRDprintDesign d;
    d.TamanhoQteLinhas = 24;
    d.TamanhoQteColunas = 82;
    // Line spacing and progress stay at the defaults, Seis and false, so unlike the sets above
    // this one shows no progress.
    d.FonteTamanhoPadrao = S12cpp;
    return d;
}

TRDprintDesign TRDprintDesign::CertificadoInspecao_RDprint1()
{
    TRDprintDesign d;
    d.TamanhoQteLinhas = 44;
    d.TamanhoQteColunas = 142;
    d.FonteTamanhoPadrao = S17cpp;
    d.Acentuacao = SemAcento;
    d.MostrarProgresso = true;
    return d;
}

} // namespace korva
