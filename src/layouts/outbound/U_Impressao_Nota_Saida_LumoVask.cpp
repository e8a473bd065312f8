#include "layouts/outbound/U_Impressao_Nota_Saida_LumoVask.h"

#include "core/Configuracao.h"
#include "core/Excecao.h"
#include "core/RepasseImpressao.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"
#include "ui/Dialogs.h"

#include <QRegularExpression>

namespace korva {

namespace {

using namespace familia_nota_saida;

constexpr TFontes kNormal{TFonte::normal};
constexpr TFontes kComp12{TFonte::comp12};
constexpr TFontes kComp17{TFonte::comp17};

const QString kValor = QStringLiteral("###,###,##0.00");

// The two plants' tax numbers of the slaughter statement are installation
// values.
QString CnpjPlanta(const char* chave)
{
    QString digitos = LeConfiguracao(QString::fromLatin1(chave)).toString();
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return digitos.isEmpty() ? QString() : MascaraCNPJ(digitos.rightJustified(14, u'0'));
}

} // namespace

void impressao_nota_saida_lumovask(TRepasseImpressao** Form)
{
    TRepasseImpressao& f = **Form;
    db::Session& sessao = f.sessao();

    const QString calculo = BuscaConfig(QStringLiteral("calculo_faturamento")).toString();

    int copias = 1;
    if (!ui::Dialogs::instance().printSetup(QStringLiteral("Imprimir"), copias))
        return;

    TRDprint& rd = *f.RDprint4;
    rd.TamanhoQteLinhas = 66;
    rd.TamanhoQteColunas = 96;
    rd.FonteTamanhoPadrao = S12cpp;
    rd.Abrir();
    VerificaImpressora(rd);

    db::Query& nota = *f.Q_Imprime_Nota;
    QStringList jaImpressas;
    bool composta = false;
    ComGuarda(sessao, rd, [&] {
        AbreNotasSelecionadas(f);
        for (; !nota.eof(); nota.next()) {
            const double empresa = Numero(nota, "CODIGO_EMPRESA");
            const double seqNota = Numero(nota, "SEQUENCIAL_NOTA_SAIDA");

            // One transaction per invoice, from the numbering lock to the
            // commit after its write-back; an invoice another print numbered
            // meanwhile is left as that print left it, and takes no number.
            if (f.controla_formulario == 0)
                TravaSequencia(sessao);
            else
                sessao.startTransaction();
            if (const auto outra = ImpressaPorOutra(f)) {
                sessao.rollback();
                jaImpressas << *outra;
                continue;
            }
            if (f.controla_formulario == 0)
                f.numero_nota_inicial = PulaSeisZeros(ProximaNota(empresa));
            const QString numero = NumeroImpresso(f.numero_nota_inicial);
            if (composta)
                rd.Novapagina();
            composta = true;

            // ---- header ----
            rd.ImpF(3, 60, QStringLiteral("XX"), kNormal);
            rd.ImpF(3, 86, numero, kNormal);
            rd.ImpF(8, 2, Texto(nota, "CODIGO_NATUREZA_OPERACAO") + u'-' +
                              Texto(nota, "DESCRICAO_NATUREZA_OPERACAO").left(25), kNormal);
            rd.ImpF(8, 30, Texto(nota, "CODIGO_NATUREZA_OPERACAO"), kNormal);
            rd.ImpF(11, 2, Texto(nota, "NOME_ENTIDADE_CLIENTE"), kNormal);
            const QString cgc = Texto(nota, "CGC_CLIENTE");
            rd.ImpF(11, 62, DocumentoCliente(Texto(nota, "TIPO_PESSOA"), cgc), kNormal);
            rd.ImpF(11, 85, Texto(nota, "DATA_EMISSAO"), kNormal);
            rd.ImpF(13, 2, Texto(nota, "ENDERECO_CLIENTE"), kNormal);
            rd.ImpF(13, 53, Texto(nota, "BAIRRO_CLIENTE"), kNormal);
            rd.ImpF(13, 73, Texto(nota, "CEP_CLIENTE"), kNormal);
            rd.ImpF(13, 85, Texto(nota, "DATA_SAIDA"), kNormal);
            rd.Imp(14, 86, TimeToStr(DataServidor().time()).left(5));
            rd.ImpF(15, 2, Texto(nota, "CIDADE_CLIENTE"), kNormal);
            rd.ImpF(15, 38, Texto(nota, "FONE_CLIENTE"), kNormal);
            rd.ImpF(15, 57, Texto(nota, "UF_CLIENTE"), kNormal);
            {
                db::Query ie;
                ie.setSql(QStringLiteral("Select korva.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) "
                                         "INSCRICAO_ESTADUAL_CLIENTE From DUAL "));
                ie.paramByName(QStringLiteral("inscricao")).setAsString(Texto(nota, "INSCRICAO_ESTADUAL_CLIENTE"));
                ie.paramByName(QStringLiteral("tipo_pessoa")).setAsString(Texto(nota, "TIPO_PESSOA"));
                ie.paramByName(QStringLiteral("uf")).setAsString(Texto(nota, "UF_CLIENTE"));
                ie.open();
                rd.ImpF(15, 62, Texto(ie, "INSCRICAO_ESTADUAL_CLIENTE"), kNormal);
            }
            // Read before the parameters are reopened below, as the form left them.
            if (f.Q_Parametros->active() && Numero(*f.Q_Parametros, "utiliza_selo_fiscal") == 1)
                rd.ImpF(16, 10, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + Texto(nota, "SELO_FISCAL"),
                        kNormal);

            // ---- items ----
            db::Query& item = *f.Q_Item_Nota;
            item.close();
            if (calculo == QStringLiteral("METODO_E"))
                item.setSql(f.Q_Item_Nota_MetodoC->sqlText());
            item.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(seqNota);
            item.open();
            int linha = 19;
            int itens = 0;
            QString tipoFrete;
            double quantidade = 0;
            for (item.first(); !item.eof(); item.next(), ++linha, ++itens) {
                rd.ImpF(linha, 1, CodigoProduto(Texto(item, "CODIGO_PRODUTO"), QStringLiteral("####"), 5), kComp12);
                rd.ImpF(linha, 7, Texto(item, "DESCRICAO").left(40), kComp12);
                rd.ImpF(linha, 51, Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), kComp12);
                rd.ImpF(linha, 55, Texto(item, "CODIGO_UNIDADE_MEDIDA").left(2), kComp12);
                rd.ImpF(linha, 57, Valor(Numero(item, "QUANTIDADE"), QStringLiteral("00#.###"), 7), kComp12);
                rd.ImpF(linha, 65, Valor(Numero(item, "PESO_LIQUIDO"), QStringLiteral("#####.00"), 6), kComp12);
                rd.ImpF(linha, 72, Valor(Numero(item, "VALOR_UNITARIO"), QStringLiteral("###,##0.00"), 8), kComp12);
                rd.ImpF(linha, 83, Valor(Numero(item, "TOTAL_ITEM"), kValor, 10), kComp12);
                rd.ImpF(linha, 94, FormatFloat(QStringLiteral("#0"), Numero(item, "ALIQUOTA_ICMS")), kComp12);
                tipoFrete = Texto(item, "TIPO_FRETE");
                quantidade = Numero(item, "QUANTIDADE");
            }

            // Ten lines leave the body text right after the items.
            int corpo = 37;
            if (itens <= 9)
                corpo = 35;
            else if (itens == 10)
                corpo = 29;
            else if (itens <= 12)
                corpo = 36;

            // ---- observations ----
            AbreObservacoes(f, seqNota);
            db::Query& obs = *f.Q_Observacao;
            if (!Nulo(nota, "OBSERVACOES_CORPO")) {
                int r = corpo;
                for (const QString& l : QuebraTexto(UmaLinha(Texto(nota, "OBSERVACOES_CORPO")), 61))
                    rd.Imp(r++, 11, l);
            }

            // ---- totals, transport, volumes ----
            const bool semFrete = FreteZerado(f, seqNota, tipoFrete);
            db::Query& peso = *f.Q_PesoNota;
            peso.close();
            peso.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(seqNota);
            peso.open();

            if (!Nulo(nota, "OBSERVACOES"))
                rd.Imp(39, 40, Texto(nota, "OBSERVACOES"));
            rd.ImpF(41, 8, FormatFloat(kValor, Numero(nota, "BASE_ICMS")), kNormal);
            rd.ImpF(41, 24, FormatFloat(kValor, Numero(nota, "IMPOSTO_ICMS")), kNormal);
            rd.ImpF(41, 50, QStringLiteral("0,00"), kNormal);
            rd.ImpF(41, 70, QStringLiteral("0,00"), kNormal);
            rd.ImpF(41, 82, FormatFloat(kValor, Numero(nota, "TOTAL_PRODUTOS")), kNormal);
            rd.ImpF(43, 8, semFrete ? QStringLiteral("0,00") : FormatFloat(kValor, Numero(nota, "FRETE")), kNormal);
            rd.ImpF(43, 24, QStringLiteral("0,00"), kNormal);
            rd.ImpF(43, 50, FormatFloat(kValor, Numero(nota, "DESPESAS_ACESSORIAS")), kNormal);
            rd.ImpF(43, 70, FormatFloat(kValor, Numero(nota, "VALOR_TOTAL_IPI")), kNormal);
            rd.ImpF(43, 82, FormatFloat(kValor, Numero(nota, "VALOR_TOTAL")), kNormal);
            rd.ImpF(46, 2, Texto(nota, "RAZAO_SOCIAL_TRANSPORTADORA"), kNormal);
            rd.ImpF(46, 56, Texto(nota, "TIPO_FRETE"), kNormal);
            rd.ImpF(46, 59, Texto(nota, "PLACA_VEICULO"), kNormal);
            const QString cgcTransp = Texto(nota, "CGC_TRANSPORTADORA");
            rd.ImpF(46, 75, cgcTransp.size() == 14 ? MascaraCNPJ(cgcTransp) : cgcTransp, kNormal);
            rd.ImpF(48, 2, Texto(nota, "ENDERECO_TRANSPORTADORA"), kNormal);
            rd.ImpF(48, 48, Texto(nota, "CIDADE_TRANSPORTADORA").left(18), kNormal);
            rd.ImpF(48, 71, Texto(nota, "UF_TRANSPORTADORA"), kNormal);
            rd.ImpF(48, 75, Texto(nota, "INSCRICAO_ESTADUAL_TRANSP"), kNormal);
            rd.ImpF(50, 10, Texto(nota, "QUANTIDADE_VOLUMES"), kNormal);
            rd.ImpF(50, 20, quantidade <= 1 ? Texto(nota, "ESPECIE_VOLUMES") : QStringLiteral("DIVERSOS"), kNormal);
            rd.ImpF(50, 67, FormatFloat(QStringLiteral("###.000"), Numero(nota, "PESO_BRUTO")), kNormal);
            rd.ImpF(50, 84, FormatFloat(QStringLiteral("###.000"), Numero(peso, "peso_liquido")), kNormal);

            // ---- additional observations: rows 53 to 56, the rest dropped ----
            int r = 53;
            for (obs.first(); !obs.eof() && r <= 56; obs.next())
                for (const QString& l : QuebraTexto(UmaLinha(Texto(obs, "observacao")), 61)) {
                    if (r > 56)
                        break;
                    rd.ImpF(r++, 2, l, kComp17);
                }

            // ---- slaughter statement and footer ----
            const double categoria = Numero(nota, "CATEGORIA_PEDIDO_NOTA");
            if (empresa == 1 && categoria < 210) {
                rd.ImpF(57, 1, QStringLiteral("GADO ABATIDO NO FRIGOIFICO LUMO VASK LTDA "), kComp12);
                rd.ImpF(58, 1, QStringLiteral("MIRQUELHO/SP - CNPJ ") + CnpjPlanta("lumovask/cnpj_planta_1"), kComp12);
            } else if (empresa == 2) {
                rd.ImpF(57, 1, QStringLiteral("GADO ABATIDO NO FRIGORIFICO SORVEN PILO LTDA "), kComp12);
                rd.ImpF(58, 1, QStringLiteral("TULIMBESA/SP - CNPJ ") + CnpjPlanta("lumovask/cnpj_planta_2"), kComp12);
            }
            rd.ImpF(62, 54, QStringLiteral("RG:"), kComp12);
            rd.ImpF(62, 86, numero, kComp12);
            rd.ImpF(64, 20, Texto(nota, "NOME_CLIENTE"), kComp12);
            rd.ImpF(64, 75, QStringLiteral("R$ ") + FormatFloat(kValor, Numero(nota, "VALOR_TOTAL")), kComp12);

            // ---- write-back: its commit ends the numbering lock ----
            db::Query& atualiza = *f.Q_Atualiza_Nota;
            atualiza.close();
            atualiza.paramByName(QStringLiteral("nota")).setAsFloat(f.numero_nota_inicial);
            atualiza.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
            atualiza.paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(Numero(nota, "SEQUENCIAL_PEDIDO"));
            atualiza.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(seqNota);
            // Under the row lock taken above nothing else changes it; a false
            // here is a fault, which the guard rolls back.
            if (!GravaNumeracao(f, atualiza))
                throw Exception(QStringLiteral("A nota fiscal %1 foi alterada durante a impressão.")
                                    .arg(Texto(nota, "NOTA_SAIDA")));
            sessao.commit();
            if (f.controla_formulario > 0)
                f.numero_nota_inicial += 1;
        }
        nota.close();
    });
    // Every invoice numbered elsewhere: no empty form goes out.
    if (!composta && !jaImpressas.isEmpty())
        rd.Descartar();
    else
        rd.Fechar();
    AvisaJaImpressas(jaImpressas);
}

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_nota_saida_lumovask);
