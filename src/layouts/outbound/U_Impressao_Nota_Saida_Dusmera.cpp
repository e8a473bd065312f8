/*
 * Prints each selected outbound invoice on a single page of RDprint, after the user has confirmed
 * the print dialog. The entry point fills a CorridaNotas with a page callback and the routine that
 * records the invoice, and ImprimeNotasNumTrabalho drives both. The callback works down the form
 * and its steps depend on each other: the item loop yields the row count, the sum and the freight
 * type that the later blocks use. Midway it reopens the parameter query for the current company,
 * so the same field can differ before and after that point. The running row linha leads from the
 * observations to the closing lines.
 */
#include "layouts/outbound/U_Impressao_Nota_Saida_Dusmera.h"

#include "core/Excecao.h"
#include "core/RepasseImpressao.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"
#include "ui/Dialogs.h"

namespace korva {

namespace {

using namespace familia_nota_saida;

constexpr TFontes kExpandido{TFonte::expandido};
constexpr TFontes kComp17{TFonte::comp17};
constexpr TFontes kComp12{TFonte::comp12};

const QString kValor = QStringLiteral("###,###,##0.00");
// Twelve characters at full length, as in 1,234,567.89, which matches the width direita12 pads to.
const QString kValorAdicional = QStringLiteral("#,###,##0.00");
const QString kTaxa = QStringLiteral("##0.00");

// A column the query may lack: the item query of another calculation method.
const db::Field* Opcional(db::Dataset& q, const char* campo) { return q.findField(QString::fromLatin1(campo)); }

// The two column sets of the item lines and of the tax block: without IPI,
// and with the IPI rate and value.
struct Colunas {
    // Columns used on every item row.
    int peso, situacao, unidade, quantidade, unitario, total, icms;
    // Columns used only in the tax block, for the substitution tax and the IPI total.
    int impostoSubstituicao, ipiTotal;
};
// With no IPI columns the total can sit at 147 and the ICMS rate at 159. kComIpi moves them to 127
// and 142 to free columns 148 and 154 for the IPI rate and value.
constexpr Colunas kSemIpi{77, 92, 97, 105, 121, 147, 159, 120, 120};
constexpr Colunas kComIpi{70, 86, 92, 95, 103, 127, 142, 116, 116};

// The ICMS sums of company 6's invoice, only when it debited tax.
const QString kIcmsEmpresa6 = QStringLiteral(R"sql(SELECT /*PRG#4492*/ SUM(TS.BASE_CALCULO) BASE_CALCULO,
       SUM(TS.IMPOSTO_DEBITADO) IMPOSTO_DEBITADO
  FROM KORVA_FIS.TRIBUTACAO_SAIDA TS
  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = TS.SEQUENCIAL_NOTA_SAIDA
 WHERE TS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND TS.CODIGO_TIPO_IMPOSTO = 1
   AND N.CODIGO_EMPRESA = 6
HAVING SUM(TS.IMPOSTO_DEBITADO) > 0)sql");

// Closes before binding so that the open runs the query again with the new value instead of
// keeping the old rows. The value is bound as a float, so it suits numeric keys only.
void Reabre(db::Query& q, const char* parametro, double valor)
{
    q.close();
    q.paramByName(QString::fromLatin1(parametro)).setAsFloat(valor);
    q.open();
}

// Slices of a text of up to three rows, each that is not empty on its own
// row at column 9 from the running row on.
void Fatias(TRDprint& rd, int& linha, const QString& texto, int tamanho)
{
    // With a size of 150, a text of 320 characters gives rows of 150, 150 and 20; whatever lies
    // beyond 450 is not printed. The row advances only for a printed slice, so an empty text takes
    // no space.
    for (int i = 0; i < 3; ++i) {
        const QString fatia = texto.mid(i * tamanho, tamanho);
        if (!fatia.isEmpty())
            rd.Imp(linha++, 9, fatia);
    }
}

} // namespace

void impressao_nota_saida_dusmera(TRepasseImpressao** Form)
{
    TRepasseImpressao& f = **Form;

    const QString calculo = BuscaConfig(QStringLiteral("calculo_faturamento")).toString();
    // Both methods replace the item query's SQL further down; other values keep the SQL the form
    // already has.
    const bool metodoC = calculo == QStringLiteral("METODO_C") || calculo == QStringLiteral("METODO_F");

    int copias = 1;
    // Cancelling leaves here, before the printer is opened or any invoice is touched.
    if (!ui::Dialogs::instance().printSetup(QStringLiteral("Imprimir"), copias))
        return;

    TRDprint& rd = *f.RDprint;
    rd.Abrir();

    db::Query& nota = *f.Q_Imprime_Nota;
    CorridaNotas corrida;
    // Handed to the loop together with the page, so the callback below only prints and does not
    // update the invoice.
    corrida.grava = GravaAtualizaNotaC;
    // Captures locals by reference, which holds because the loop at the end of this function
    // finishes before they go out of scope. The number comes as an argument from the loop and is
    // not read from the row.
    corrida.pagina = [&](double numeroNota) {
        const double empresa = Numero(nota, "CODIGO_EMPRESA");
        const double seqNota = Numero(nota, "SEQUENCIAL_NOTA_SAIDA");
        // Padded to six digits, so 123 prints as 000123, both at the head and at the foot.
        const QString numero = FormatFloat(QStringLiteral("000000"), numeroNota);
        // Header and items read the parameters as they stood before this
        // invoice reopens them.
        db::Query& par = *f.Q_Parametros;
        // Copied into a local because par is the form's own query and is reopened later in this
        // callback.
        const double tipoNota = Numero(par, "imprime_tipo_nota");
        const bool comIpi = Numero(par, "IMPRIME_IPI_NOTA") == 1;
        const Colunas& col = comIpi ? kComIpi : kSemIpi;

        // ---- header ----
        rd.ImpF(7, 148, numero, kExpandido);
        // Types 1 and 3 put the cross in this box; other types leave it blank.
        if (tipoNota == 1 || tipoNota == 3)
            rd.Imp(8, 105, QStringLiteral("XX"));
        rd.ImpF(14, 5, Texto(nota, "DESCRICAO_NATUREZA_OPERACAO").left(40), kComp17);
        rd.Imp(14, 48, Texto(nota, "CODIGO_NATUREZA_OPERACAO"));
        rd.Imp(17, 5, Texto(nota, "NOME_CLIENTE"));
        // Only J counts as a company. Anything else, an empty type included, gets the CPF mask
        // here and ISENTO as its state registration.
        const bool juridica = Texto(nota, "TIPO_PESSOA") == QStringLiteral("J");
        const QString cgc = Texto(nota, "CGC_CLIENTE");
        rd.Imp(17, 115, juridica ? MascaraCNPJ(cgc) : MascaraCPF(cgc));
        rd.Imp(17, 150, Texto(nota, "DATA_EMISSAO"));
        rd.Imp(19, 5, Texto(nota, "ENDERECO_CLIENTE"));
        rd.Imp(19, 85, Texto(nota, "BAIRRO_CLIENTE"));
        rd.Imp(19, 128, Texto(nota, "CEP_CLIENTE"));
        rd.Imp(19, 150, Texto(nota, "DATA_SAIDA"));
        rd.Imp(21, 5, Texto(nota, "CIDADE_CLIENTE"));
        rd.Imp(21, 70, Texto(nota, "FONE_CLIENTE"));
        rd.Imp(21, 98, Texto(nota, "UF_CLIENTE"));
        rd.Imp(21, 120, juridica ? Texto(nota, "INSCRICAO_ESTADUAL_CLIENTE") : QStringLiteral("ISENTO"));
        if (Numero(par, "utiliza_selo_fiscal") == 1)
            rd.Imp(24, 9, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + Texto(nota, "SELO_FISCAL"));
        rd.Imp(26, 65, QStringLiteral("NCM"));

        // ---- items: all on the invoice's one page ----
        db::Query& item = *f.Q_Item_Nota;
        item.close();
        // The SQL is swapped while the query is closed, and the parameter is bound afterwards so
        // that it belongs to the statement about to be opened.
        if (metodoC)
            item.setSql(f.Q_Item_Nota_MetodoC->sqlText());
        item.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(seqNota);
        item.open();
        // Besides placing the rows, the count decides where the discount block and the
        // observations start.
        int n = 0;
        double somaItens = 0;
        QString tipoFrete;
        for (item.first(); !item.eof(); item.next(), ++n) {
            const int l = 28 + n;
            bool ok = false;
            // A code that reads as a number loses its leading zeros, 00123 becoming 123; one with
            // letters is printed as stored.
            const double codigo = Texto(item, "CODIGO_PRODUTO").trimmed().toDouble(&ok);
            rd.Imp(l, 5, TRepasseImpressao::RetRec(ok ? FormatFloat(QStringLiteral("#######"), codigo)
                                                     : Texto(item, "CODIGO_PRODUTO"),
                                                  7));
            rd.Imp(l, 15, Texto(item, "DESCRICAO").left(40));
            // Another calculation method's item query has no NCM: it prints blank.
            const db::Field* ncm = Opcional(item, "CODIGO_NCM");
            rd.Imp(l, 60, TRepasseImpressao::RetRec(ncm ? ncm->asString() : QString(), 8));
            rd.Imp(l, col.peso,
                   TRepasseImpressao::RetRec(FormatFloat(QStringLiteral("#,###,###.000"), Numero(item, "PESO_LIQUIDO")),
                                            12));
            rd.Imp(l, col.situacao, Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"));
            rd.Imp(l, col.unidade, Texto(item, "CODIGO_UNIDADE_MEDIDA").left(3));
            rd.Imp(l, col.quantidade,
                   TRepasseImpressao::RetRec(FormatFloat(QStringLiteral("00#.###"), Numero(item, "QUANTIDADE")), 7));
            rd.Imp(l, col.unitario, TRepasseImpressao::RetRec(FormatFloat(kValor, Numero(item, "VALOR_UNITARIO")), 10));
            rd.Imp(l, col.total, TRepasseImpressao::RetRec(FormatFloat(kValor, Numero(item, "TOTAL_ITEM")), 10));
            rd.Imp(l, col.icms, FormatFloat(kTaxa, Numero(item, "ALIQUOTA_ICMS")));
            // These two columns exist only in the kComIpi layout; under kSemIpi the total already
            // occupies column 147 onwards.
            if (comIpi) {
                rd.Imp(l, 148, FormatFloat(kTaxa, Numero(item, "ALIQUOTA_IPI")));
                rd.Imp(l, 154, PreencheEsquerda(FormatFloat(kTaxa, Numero(item, "VALOR_IPI")), 8));
            }
            // Stands in for TOTAL_PRODUTOS in the discount block when the item query has no such
            // column.
            somaItens += Numero(item, "TOTAL_ITEM");
            // Overwritten on each row, so the last item's type is the one the freight query
            // receives; with no items it stays empty.
            tipoFrete = Texto(item, "TIPO_FRETE");
        }

        // ---- promotional discount; ten items take the rows of eleven and twelve ----
        const double desconto = Numero(nota, "DESCONTO_PROMOCIONAL");
        if (desconto > 0) {
            // Nine items give row 35, ten to twelve give 36, thirteen or more give 37. The block
            // then spans four rows from s.
            const int s = n < 10 ? 35 : n <= 12 ? 36 : 37;
            // The loop left the cursor past the end, so it is put back on a row before the total
            // is read. An empty query has no row to return to and falls through to somaItens.
            item.last();
            const db::Field* total = item.isEmpty() ? nullptr : Opcional(item, "TOTAL_PRODUTOS");
            const double produtos = total ? total->asFloat() : somaItens;
            rd.Imp(s, 121, QStringLiteral("SUBTOTAL.........: "));
            rd.Imp(s, 147, TRepasseImpressao::RetRec(FormatFloat(kValor, produtos), 10));
            rd.Imp(s + 1, 121, QStringLiteral("DESCONTO (") + FormatFloat(kTaxa, desconto) + QStringLiteral("%) :"));
            // The discount is a percentage: 5 on products of 1000 prints 50.00. The total two rows
            // further down comes from the invoice and is not worked out from these figures.
            rd.Imp(s + 1, 147, TRepasseImpressao::RetRec(FormatFloat(kValor, produtos * desconto / 100), 10));
            rd.Imp(s + 2, 147, QStringLiteral("................. "));
            rd.Imp(s + 3, 121, QStringLiteral("VALOR TOTAL......: "));
            rd.Imp(s + 3, 147, TRepasseImpressao::RetRec(FormatFloat(kValor, Numero(nota, "VALOR_TOTAL")), 10));
        }

        // ---- observations ----
        int linha = n > 12 ? 41 : 39;
        if (!nota.fieldByName(QStringLiteral("OBSERVACOES_CORPO")).isNull())
            Fatias(rd, linha, UmaLinha(Texto(nota, "OBSERVACOES_CORPO")), 150);
        db::Query& obs = *f.Q_Observacao;
        obs.close();
        obs.clearSql();
        // A count above zero in either check query selects the first text; both are read as the
        // form holds them, without being reopened here.
        if (Numero(*f.Q_VerificaMarchant, "quantidade") > 0 || Numero(*f.Q_VerificaDistribuicao, "quantidade") > 0)
            obs.setSql(f.Q_ObservacaoMarchant->sqlText());
        else
            obs.setSql(f.Q_Observacao_MetodoC->sqlText());
        obs.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(seqNota);
        obs.open();
        // Each observation row may take up to three printed rows of 139 characters.
        for (obs.first(); !obs.eof(); obs.next())
            Fatias(rd, linha, UmaLinha(Texto(obs, "OBSERVACAO")), 139);

        // ---- the current company's parameters, freight, weight and states ----
        Reabre(par, "codigo_empresa", EmpresaAtual().toDouble());
        db::Query& frete = *f.Q_Frete;
        frete.close();
        frete.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(seqNota);
        // Needs the item loop to have run, since tipoFrete is collected there.
        frete.paramByName(QStringLiteral("tipo_frete")).setAsString(tipoFrete);
        frete.open();
        // No freight row means a rate of zero, which makes every freight tax below zero as well.
        const double aliquotaFrete = frete.isEmpty() ? 0 : Numero(frete, "ALIQUOTA_ICMS");
        Reabre(*f.Q_PesoNota, "sequencial_nota_saida", seqNota);
        db::Query& estados = *f.Q_PesquisaEmpresa;
        estados.close();
        estados.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
        estados.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(seqNota);
        estados.open();
        const double valorFrete = Numero(nota, "FRETE");
        const bool soap = RamoAtividade(empresa) == QStringLiteral("SOAP");

        // ---- taxes and carrier ----
        const Colunas& colTotais = Numero(par, "IMPRIME_IPI_NOTA") == 1 ? kComIpi : kSemIpi;
        if (!nota.fieldByName(QStringLiteral("OBSERVACOES")).isNull())
            rd.Imp(43, 45, Texto(nota, "OBSERVACOES"));
        // When there is a substitution base, the invoice's own base and tax both print as 0,00,
        // except for a company in the SOAP branch.
        const bool semBase = Numero(nota, "BASE_ICMS_SUBSTITUICAO") > 0 && !soap;
        rd.Imp(45, 26, semBase ? QStringLiteral("0,00") : FormatFloat(kValor, Numero(nota, "BASE_ICMS")));
        // Even with a base to show, the tax appears only if the invoice is flagged to display it.
        rd.Imp(45, 60, !semBase && Numero(nota, "DESTACA_ICMS") == 1 ? FormatFloat(kValor, Numero(nota, "IMPOSTO_ICMS"))
                                                                      : QStringLiteral("0,00"));
        rd.Imp(45, 85, FormatFloat(kValor, Numero(nota, "BASE_ICMS_SUBSTITUICAO")));
        rd.Imp(45, colTotais.impostoSubstituicao, FormatFloat(kValor, Numero(nota, "IMPOSTO_ICMS_SUBSTITUICAO")));
        rd.Imp(45, 148, FormatFloat(kValor, Numero(nota, "TOTAL_PRODUTOS")));
        // The freight amount is shown only for category 1; otherwise the box gets a zero, though
        // valorFrete is still used further down.
        rd.Imp(47, 26, Numero(nota, "CATEGORIA_SEROSA") == 1 ? FormatFloat(kValor, valorFrete) : QStringLiteral("0,00"));
        rd.Imp(47, 60, QStringLiteral("0,00"));
        rd.Imp(47, 85, FormatFloat(kValor, Numero(nota, "DESPESAS_ACESSORIAS")));
        rd.Imp(47, colTotais.ipiTotal, FormatFloat(kValor, Numero(nota, "VALOR_TOTAL_IPI")));
        rd.Imp(47, 148, FormatFloat(kValor, Numero(nota, "VALOR_TOTAL")));
        rd.Imp(50, 9, Texto(nota, "RAZAO_SOCIAL_TRANSPORTADORA"));
        rd.Imp(50, 94, Texto(nota, "TIPO_FRETE"));
        rd.ImpF(50, 103, Texto(nota, "PLACA_VEICULO"), kComp12);
        rd.Imp(50, 138, Texto(nota, "CGC_TRANSPORTADORA"));
        rd.Imp(52, 9, Texto(nota, "ENDERECO_TRANSPORTADORA"));
        rd.Imp(52, 79, Texto(nota, "CIDADE_TRANSPORTADORA"));
        rd.Imp(52, 124, Texto(nota, "UF_TRANSPORTADORA"));
        rd.Imp(52, 138, Texto(nota, "INSCRICAO_ESTADUAL_TRANSP"));
        rd.Imp(54, 20, Texto(nota, "QUANTIDADE_VOLUMES"));
        const QString especie = Texto(nota, "ESPECIE_VOLUMES");
        // A blank or all-spaces kind is replaced so that the box is never empty.
        rd.Imp(54, 34, especie.trimmed().isEmpty() ? QStringLiteral("DIVERSOS") : especie);
        rd.Imp(54, 130, FormatFloat(QStringLiteral("###.000"), Numero(nota, "PESO_BRUTO")));
        const double pesoItens = Numero(*f.Q_PesoNota, "peso_liquido");
        // The weight from Q_PesoNota wins when it is above zero; otherwise the invoice's own net
        // weight is used.
        rd.Imp(54, 152, FormatFloat(QStringLiteral("###.000"), pesoItens > 0 ? pesoItens : Numero(nota, "PESO_LIQUIDO")));

        // ---- additional data, by the share of the freight in the base ----
        const double percentual = Numero(par, "PERCENTUAL_BASE");
        const bool imprimeFrete = Numero(par, "imprime_frete_nota") == 1;
        const auto direita12 = [](double v) { return PreencheEsquerda(FormatFloat(kValorAdicional, v), 12); };
        if (percentual > 0 && imprimeFrete) {
            linha = 57;
            rd.Imp(linha, 10, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
            rd.Imp(++linha, 10, QStringLiteral("VALOR DA PRESTACAO R$        ") + direita12(valorFrete));
            if (Texto(estados, "uf_empresa") != Texto(estados, "uf_nota")) {
                // Reached only when company and invoice states differ. With 80 percent, freight of
                // 500 and a rate of 12, the base is 400.00 and the tax 48.00.
                const double base = percentual * valorFrete / 100;
                rd.Imp(++linha, 10, QStringLiteral("BASE DE CALCULO    R$        ") + direita12(base));
                rd.Imp(++linha, 10,
                       QStringLiteral("ICMS A SER RETIDO  R$        ") + direita12(aliquotaFrete * base / 100));
            }
            // For freight type F a single space is printed, so the row is used up either way and
            // the lines after it keep their distance.
            rd.Imp(++linha, 10, Texto(*f.Q_Nota_Fiscal, "TIPO_FRETE") != QStringLiteral("F")
                                    ? QStringLiteral("RESPONSAVEL PELO ICMS - CAVURO EXPORT. DE ALIM. E LOGISTICA LTDA")
                                    : QStringLiteral(" "));
        } else if (percentual == 0) {
            const bool categoria = Numero(nota, "CATEGORIA_SEROSA") == 1;
            // True when the summary figures can be printed as they are: freight is neither printed
            // nor of category 1, or it is of category 1 but ICMS is not calculated on it.
            const bool simples = (!imprimeFrete && !categoria) ||
                                 (Numero(nota, "CALCULA_ICMS_SOBRE_FRETE") == 0 && categoria);
            linha = 57;
            rd.Imp(linha, 10, QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"));
            db::Query& resumo = *f.Q_Resumo;
            Reabre(resumo, "Sequencial_nota_saida", seqNota);
            for (resumo.first(); !resumo.eof(); resumo.next()) {
                double base = Numero(resumo, "BASE_CALCULO");
                double imposto = Numero(resumo, "IMPOSTO_DEBITADO");
                if (!simples) {
                    // Takes the freight out to leave the products' share: a base of 1000 and tax
                    // of 120, with freight of 100 at 12 percent, print as 900.00 and 108.00.
                    base -= valorFrete;
                    imposto -= aliquotaFrete * valorFrete / 100;
                }
                ++linha;
                rd.Imp(linha, 10, PreencheEsquerda(Texto(resumo, "CODIGO_NATUREZA_OPERACAO"), 7));
                rd.Imp(linha, 19, direita12(base));
                rd.Imp(linha, 32, PreencheDireita(Texto(resumo, "OBSERVACAO"), 22));
                rd.Imp(linha, 57, direita12(imposto));
                rd.Imp(linha, 74, FormatFloat(kTaxa, Numero(resumo, "ALIQUOTA")));
            }
            // The whole freight serves as the base here, with no percentage applied, since this
            // branch runs only when the percentage is zero.
            if (imprimeFrete || categoria) {
                const QString mascara = QStringLiteral("##,##0.00");
                ++linha;
                rd.Imp(linha, 10, QStringLiteral("Base Cálculo FRETE:"));
                rd.Imp(linha, 30, PreencheEsquerda(FormatFloat(mascara, valorFrete), 9));
                rd.Imp(linha, 42, QStringLiteral("Valor ICMS Frete:"));
                rd.Imp(linha, 58, PreencheEsquerda(FormatFloat(mascara, aliquotaFrete * valorFrete / 100), 9));
                rd.Imp(linha, 67, QStringLiteral(" Aliq:"));
                rd.Imp(linha, 74, FormatFloat(kTaxa, aliquotaFrete));
            }
        }

        {
            db::Query icms6;
            icms6.setSql(kIcmsEmpresa6);
            icms6.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(seqNota);
            icms6.open();
            // The HAVING clause is what makes an empty result possible: a sum without grouping
            // would otherwise return one row even for an invoice of another company. The query
            // itself filters on company 6, so it can run for every invoice.
            if (!icms6.isEmpty())
                rd.Imp(++linha, 10, QStringLiteral("BASE ICMS(R$ ") +
                                        FormatFloat(QStringLiteral("##,###,##0.00"), Numero(icms6, "BASE_CALCULO")) +
                                        u')');
        }
        if (soap) {
            rd.Imp(++linha, 10, QStringLiteral("O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS"));
            rd.Imp(++linha, 10, QStringLiteral("COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278"));
            rd.Imp(++linha, 10, QStringLiteral("DO RICMS."));
        }
        // From here linha is only offset, not advanced, so the order number, region and date share
        // the row linha + 2 at columns 10, 33 and 38.
        rd.Imp(linha + 1, 10, QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."));
        rd.Imp(linha + 2, 10, QStringLiteral("Pedido No. - ") + Texto(nota, "NUMERO_PEDIDO"));
        rd.Imp(linha + 2, 33, QStringLiteral(" - ") + Texto(nota, "SEQUENCIAL_REGIAO_VENDA"));
        rd.Imp(linha + 2, 38, QStringLiteral(" - ") + Texto(nota, "DATA_PEDIDO"));

        // ---- footer ----
        if (empresa == 60)
            rd.Imp(69, 115, QStringLiteral("Pedido No. - ") + Texto(nota, "NUMERO_PEDIDO"));
        // Row 68 is written after row 69 because fields are placed by row and column, not in
        // printing order.
        rd.ImpF(68, 107, numero, kExpandido);
    };
    // Nothing is printed until this call, which runs the callback defined above.
    ImprimeNotasNumTrabalho(f, rd, corrida);
}

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_dusmera);
