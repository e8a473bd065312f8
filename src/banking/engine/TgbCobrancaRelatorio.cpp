/*
 * Builds the text listing of a collection as a list of lines: a heading framed by two rules of 80
 * equals signs, then one block for each title, in list order. Relatorio writes the heading and
 * passes its list on to linhasDoTitulo, which appends the title's lines and calls linhasDaPessoa
 * twice, for the cedente and then the sacado. The helpers share no state but that list. Most lines
 * appear only when their value is filled, so blocks differ in length and a reader has to go by the
 * labels, not by line positions.
 */
#include "banking/engine/TgbCobranca.h"

#include "banking/engine/gbCobranca.h"
#include "db/Format.h"

namespace korva {

namespace {

QString data(const QDateTime& d) { return db::formatDateTime(u"dd/mm/yyyy"_qs, d); }
// Amounts are counts of ten-thousandths, so 1234500 stands for 123.45. The double is used for
// display only; sums are made on the integers before they come here.
QString valor(qint64 v) { return db::formatFloat(u"#,##0.00"_qs, double(v) / 10000.0); }

// Gives a text for whatever value comes in, so the caller can append it to its label without a
// test.
QString textoOcorrencia(TTipoOcorrencia o)
{
    switch (o) {
    case toRemessaRegistrar: return u"Registrar o título no banco"_qs;
    case toRemessaBaixar: return u"Baixar o título no banco"_qs;
    case toRemessaDebitarEmConta: return u"Debitar em conta"_qs;
    case toRemessaConcederAbatimento: return u"Conceder abatimento"_qs;
    case toRemessaCancelarAbatimento: return u"Cancelar abatimento"_qs;
    case toRemessaConcederDesconto: return u"Conceder desconto"_qs;
    case toRemessaCancelarDesconto: return u"Cancelar desconto"_qs;
    case toRemessaAlterarVencimento: return u"Alterar vencimento"_qs;
    case toRemessaProtestar: return u"Protestar o título"_qs;
    case toRemessaCancelarInstrucaoProtesto: return u"Cancelar instrução de protesto"_qs;
    case toRemessaDispensarJuros: return u"Dispensar juros"_qs;
    case toRemessaAlterarNomeEnderecoSacado: return u"Alterar nome e endereço do sacado"_qs;
    case toRemessaOutrasOcorrencias: return u"Outras ocorrências de remessa"_qs;
    case toRetornoRegistroConfirmado: return u"Registro do título foi confirmado"_qs;
    case toRetornoRegistroRecusado: return u"Registro do título foi recusado"_qs;
    case toRetornoComandoRecusado: return u"Comando recusado"_qs;
    case toRetornoLiquidado: return u"O título foi liquidado"_qs;
    case toRetornoBaixado: return u"O título foi baixado"_qs;
    case toRetornoRecebimentoInstrucaoBaixar: return u"Recebimento de instrução para baixar título"_qs;
    case toRetornoBaixaOuLiquidacaoEstornada: return u"Baixa / liquidação estornada"_qs;
    case toRetornoTituloEmSer: return u"Título em ser"_qs;
    case toRetornoRecebimentoInstrucaoConcederAbatimento: return u"Recebimento de instrução para conceder abatimento"_qs;
    case toRetornoAbatimentoConcedido: return u"Abatimento concedido"_qs;
    case toRetornoRecebimentoInstrucaoCancelarAbatimento: return u"Recebimento de instrução para cancelar abatimento"_qs;
    case toRetornoAbatimentoCancelado: return u"Abatimento cancelado"_qs;
    case toRetornoRecebimentoInstrucaoConcederDesconto: return u"Recebimento de instrução para conceder desconto"_qs;
    case toRetornoDescontoConcedido: return u"Desconto concedido"_qs;
    case toRetornoRecebimentoInstrucaoCancelarDesconto: return u"Recebimento de instrução para cancelar desconto"_qs;
    case toRetornoDescontoCancelado: return u"Desconto cancelado"_qs;
    case toRetornoRecebimentoInstrucaoAlterarDados: return u"Recebimento de instrução para alterar dados"_qs;
    case toRetornoDadosAlterados: return u"Dados alterados"_qs;
    case toRetornoRecebimentoInstrucaoAlterarVencimento: return u"Recebimento de instrução para alterar vencimento"_qs;
    case toRetornoVencimentoAlterado: return u"Vencimento alterado"_qs;
    case toRetornoRecebimentoInstrucaoProtestar: return u"Recebimento de instrução para protestar título"_qs;
    case toRetornoProtestado: return u"Título protestado"_qs;
    case toRetornoRecebimentoInstrucaoSustarProtesto: return u"Recebimento de instrução para sustar protesto"_qs;
    case toRetornoProtestoSustado: return u"Protesto sustado"_qs;
    case toRetornoDebitoEmConta: return u"Debitado em conta"_qs;
    case toRetornoRecebimentoInstrucaoAlterarNomeSacado: return u"Recebimento de instrução para alterar nome do sacado"_qs;
    case toRetornoNomeSacadoAlterado: return u"Nome do sacado alterado"_qs;
    case toRetornoRecebimentoInstrucaoAlterarEnderecoSacado: return u"Recebimento instrução para alterar endereço do sacado"_qs;
    case toRetornoEnderecoSacadoAlterado: return u"Endereço do sacado alterado"_qs;
    case toRetornoEncaminhadoACartorio: return u"Título encaminhado para cartório"_qs;
    case toRetornoRetiradoDeCartorio: return u"Título retirado do cartório"_qs;
    case toRetornoRecebimentoInstrucaoDispensarJuros: return u"Recebimento de instrucão para dispensar juros"_qs;
    case toRetornoJurosDispensados: return u"Juros dispensados"_qs;
    case toRetornoManutencaoTituloVencido: return u"Manutenção de título vencido"_qs;
    case toRetornoRecebimentoInstrucaoAlterarTipoCobranca: return u"Recebimento de instrução para alterar tipo de cobrança"_qs;
    case toRetornoTipoCobrancaAlterado: return u"Tipo de cobrança alterado"_qs;
    case toRetornoDespesasProtesto: return u"Despesas com protesto"_qs;
    case toRetornoDespesasSustacaoProtesto: return u"Despesas com sustação de protesto"_qs;
    case toRetornoProtestoOuSustacaoEstornado: return u"Protesto ou sustação estornado"_qs;
    case toRetornoDebitoTarifas: return u"Débito de tarifas"_qs;
    case toRetornoOutrasOcorrencias: return u"Outra ocorrência de retorno"_qs;
    // Also catches a value added to the enum without a case here: it is listed under this text
    // until it gets its own.
    default: return u"Outra ocorrência não identificada"_qs;
    }
}

// Appends up to three lines: name with registration number, address, bank account. Each is decided
// by itself, so a party with nothing but an account still gets its account line.
void linhasDaPessoa(QStringList& r, const TgbPessoa& p)
{
    // There is no default: a kind of registration other than these three adds no name line, and
    // the address and account still follow.
    switch (p.TipoInscricao) {
    case tiPessoaFisica:
        r << u" Nome / CPF      : "_qs + p.Nome + u" / "_qs + FormatarMascara(u"!###\\.###\\.###\\.###\\-##;0; "_qs, p.NumeroCPFCGC);
        break;
    case tiPessoaJuridica:
        r << u" Nome / CNPJ     : "_qs + p.Nome + u" / "_qs + FormatarMascara(u"!##\\.###\\.###\\/####\\-##;0; "_qs, p.NumeroCPFCGC);
        break;
    case tiOutro:
        // With this kind the number goes out exactly as stored, without a mask.
        r << u" Nome / Inscrição: "_qs + p.Nome + u" / "_qs + p.NumeroCPFCGC;
        break;
    }
    const TgbEndereco& e = p.Endereco;
    // TCEP and TEstado are turned into plain strings once, for use both in the test and in the
    // line itself.
    const QString cep = e.CEP;
    const QString estado = e.Estado;
    // Joining the parts tests them all at once: one filled part is enough for the line. The
    // separators are then written regardless, so an address with just a city shows the dashes of
    // its empty neighbours. EMail neither counts here nor is printed.
    if (!(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + estado + cep).trimmed().isEmpty())
        r << u" Endereço        : "_qs + e.Rua + u' ' + e.Numero + u' ' + e.Complemento + u" - "_qs + e.Bairro + u" - "_qs
                 + e.Cidade + u" - "_qs + estado + u" - "_qs + FormatarMascara(u"#####\\-##;0; "_qs, cep);
    const TgbContaBancaria& c = p.ContaBancaria;
    // The bank code alone decides this line; an account whose agency and number are filled but
    // whose bank code is blank is not listed.
    if (!c.Banco.Codigo().trimmed().isEmpty())
        r << u" Banco/Ag./Conta : "_qs + c.Banco.Codigo() + u'-' + c.Banco.Digito() + u" - "_qs + c.Banco.Nome() + u" / "_qs
                 + c.CodigoAgencia.trimmed() + u" / "_qs + c.NumeroConta.trimmed() + u'-' + c.DigitoConta.trimmed();
}

// Appends one title's block: occurrence, identification, dates, amounts, both parties,
// instructions, and a closing rule of 80 dashes. The three lambdas below hold the rule for leaving
// out unset values and write into r by reference.
void linhasDoTitulo(QStringList& r, const TgbTitulo& t)
{
    r << QString() << u"Tipo ocorrência  : "_qs + textoOcorrencia(t.TipoOcorrencia);
    // Trimming serves the test only; the value itself is appended with whatever spaces it has.
    auto texto = [&](const char16_t* rotulo, const QString& v) {
        if (!v.trimmed().isEmpty())
            r << QString::fromUtf16(rotulo) + v;
    };
    auto quando = [&](const char16_t* rotulo, const QDateTime& d) {
        if (!d.isNull())
            r << QString::fromUtf16(rotulo) + data(d);
    };
    // Zero and negative amounts are both left out, so a missing line does not tell the two apart.
    auto acima = [&](const char16_t* rotulo, qint64 v) {
        if (v > 0)
            r << QString::fromUtf16(rotulo) + valor(v);
    };
    texto(u"Motivo rejeição  : ", t.MotivoRejeicaoComando);
    texto(u"Seu número       : ", t.SeuNumero);
    // The test comes first so that no check digit is worked out for a blank number. The digit is
    // added only when the cedente's account has ImprimirDigitoBoleto at 1.
    if (!t.NossoNumero.trimmed().isEmpty()) {
        QString nn = t.NossoNumero;
        if (t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1)
            nn += u'-' + t.CalcularDigitoNossoNumero();
        r << u"Nosso número     : "_qs + nn;
    }
    texto(u"Carteira         : ", t.Carteira);
    texto(u"Número documento : ", t.NumeroDocumento);
    quando(u"Data documento   : ", t.DataDocumento);
    quando(u"Data vencimento  : ", t.DataVencimento);
    quando(u"Data ocorrência  : ", t.DataOcorrencia);
    quando(u"Data crédito     : ", t.DataCredito);
    // Written without a condition, unlike the other amounts: a title of zero still shows its
    // value.
    r << u"Valor documento  : "_qs + valor(t.ValorDocumento);
    acima(u"Despesa cobrança : ", t.ValorDespesaCobranca);
    // The date and the amount of the abatimento are tested separately, so one can appear without
    // the other. The discount and interest below are led by their amount instead: without it their
    // date is not shown.
    quando(u"Abatimento até   : ", t.DataAbatimento);
    acima(u"Valor abatimento : ", t.ValorAbatimento);
    // The same ValorDesconto is printed either way; the date decides the label. With a date it is
    // listed as an amount per day, after the line with that date, and without one as a single
    // discount.
    if (t.ValorDesconto > 0) {
        if (!t.DataDesconto.isNull()) {
            quando(u"Desconto até     : ", t.DataDesconto);
            acima(u"Vr. desconto/dia : ", t.ValorDesconto);
        } else {
            acima(u"Valor desconto   : ", t.ValorDesconto);
        }
    }
    // Follows the discount's pattern: a date turns the amount into interest per day counted from
    // it, no date leaves it a single sum.
    if (t.ValorMoraJuros > 0) {
        if (!t.DataMoraJuros.isNull()) {
            quando(u"Juros a partir de: ", t.DataMoraJuros);
            acima(u"Valor juros/dia  : ", t.ValorMoraJuros);
        } else {
            acima(u"Valor mora/juros : ", t.ValorMoraJuros);
        }
    }
    acima(u"Outros acréscimos: ", t.ValorOutrosCreditos);
    acima(u"Valor IOF        : ", t.ValorIOF);
    // Shown once a credit date exists. For a document of 1000000, a collection fee of 25000 and
    // interest of 10000 the sum is 985000, printed as 98.50. ValorIOF takes no part in it, and
    // ValorOutrasDespesas is subtracted though it has no line of its own. The result does not pass
    // through acima, so zero or a negative credit is printed too.
    if (!t.DataCredito.isNull())
        r << u"Valor do crédito : "_qs
                 + valor(t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento - t.ValorDesconto
                         + t.ValorMoraJuros + t.ValorOutrosCreditos - t.ValorOutrasDespesas);
    quando(u"Protestar em     : ", t.DataProtesto);
    quando(u"Baixar em        : ", t.DataBaixa);
    r << u"CEDENTE"_qs;
    linhasDaPessoa(r, t.Cedente);
    // Either part is enough for the line, and the hyphen is written even if the digit is blank.
    if (!(t.Cedente.CodigoCedente + t.Cedente.DigitoCodigoCedente).trimmed().isEmpty())
        r << u" Código cedente  : "_qs + t.Cedente.CodigoCedente.trimmed() + u'-'
                 + t.Cedente.DigitoCodigoCedente.trimmed();
    r << u"SACADO"_qs;
    linhasDaPessoa(r, t.Sacado);
    // The instructions become a single entry of the list, with CR LF inside it. The number of
    // entries is therefore not the number of printed lines.
    if (!t.Instrucoes.join(QString()).trimmed().isEmpty())
        r << u"<INSTRUÇÕES>     :"_qs << t.Instrucoes.join(u"\r\n"_qs);
    r << QString() << QString(80, u'-');
}

} // namespace

// Answers a new list at each call and changes nothing in the collection. With no titles it holds
// the heading alone.
QStringList TgbCobranca::Relatorio() const
{
    // LayoutArquivo is used directly as an index here, and TipoMovimento in the table below. The
    // order of the texts must follow the numbers of the enum values, and a new value needs its
    // text at the matching place.
    static const char16_t* const layouts[] = {u"CNAB240", u"CNAB400", u"Outro"};
    static const char16_t* const movimentos[] = {u"Remessa", u"Retorno", u"Remessa - Teste", u"Retorno - Teste",
                                                  u"Outro"};
    QStringList r;
    // An unset date becomes day zero of the TDateTime count, so the heading reads 30/12/1899
    // rather than staying blank.
    const QDateTime quando = DataArquivo.isNull() ? QDateTime(QDate(1899, 12, 30), QTime(0, 0)) : DataArquivo;
    // A time of exactly midnight counts as no time, and then the date is printed alone. This also
    // covers the substitute date above.
    r << QString(80, u'=') << QString() << u"Nome do arquivo  : "_qs + NomeArquivo
      << u"Número do arquivo: "_qs + QString::number(NumeroArquivo)
      << u"Data do arquivo  : "_qs
             + db::formatDateTime(quando.time() == QTime(0, 0) ? u"dd/mm/yyyy"_qs : u"dd/mm/yyyy hh:nn:ss"_qs, quando)
      << u"Layout do arquivo: "_qs + QString::fromUtf16(layouts[LayoutArquivo])
      << u"Tipo de movimento: "_qs + QString::fromUtf16(movimentos[TipoMovimento]) << QString() << QString(80, u'=');
    for (int i = 0; i < Titulos.Count(); ++i)
        linhasDoTitulo(r, Titulos.Items(i));
    return r;
}

} // namespace korva
