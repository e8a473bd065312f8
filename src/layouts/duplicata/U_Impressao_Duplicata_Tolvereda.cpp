#include "layouts/duplicata/U_Impressao_Duplicata_Tolvereda.h"

#include "core/RepasseImpressao.h"
#include "core/TabelaExportacoes.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Query.h"
#include "layouts/duplicata/FamiliaDuplicata.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"
#include "ui/Dialogs.h"

namespace korva {

using namespace familia_duplicata;

namespace {

constexpr TFontes kComp12Tolvereda{TFonte::comp12};
constexpr TFontes kComp17Tolvereda{TFonte::comp17};

QString ConsultaDuplicata()
{
    return QStringLiteral(R"sql(select /*PRG#4492*/ titulo.sequencial_titulo_receber,
       titulo.numero_titulo,
       titulo.data_emissao,
       DECODE(c.impressao_vencimento_fat, 'O', titulo.data_vencimento_original, titulo.data_vencimento)
         data_vencimento,
       titulo.valor,
       titulo.desconto,
       titulo.data_desconto,
       ec.descricao descricao_especie_cobranca,
       cli.razao_social,
       concat(cli.endereco, ' ', cli.numero) ENDERECO,
       cli.cep,
       cli.cgc,
       cli.tipo_pessoa,
       cli.inscricao_estadual,
       concat(cli.endereco_cobranca, ' ', cli.numero_cobranca,
              CASE WHEN cli.cep_cobranca IS NOT NULL THEN concat(' - CEP.', cli.cep_cobranca) END,
              CASE WHEN cli.cidade_cobranca IS NOT NULL THEN concat(' - ', cli.cidade_cobranca) END,
              CASE WHEN cli.uf_cobranca IS NOT NULL THEN concat('-', cli.uf_cobranca) END) praca_pagamento,
       NVL(cli.bairro_cobranca, NVL(cli.bairro, ' - ')) bairro_cobranca,
       cli.cidade descricao,
       cli.uf,
       CASE WHEN rep.codigo_representante IS NOT NULL
            THEN concat(rep.codigo_representante, ' - ', rep.razao_social) END representante,
       CASE WHEN banco.codigo_banco IS NOT NULL THEN concat(banco.codigo_banco, ' - ', banco.nome) END banco,
       titulo.abatimento,
       TO_CHAR(ns.data_saida, 'DD') nota_dia_saida
  from korva_fin.titulo_receber titulo
  join korva_fin.cliente cli on cli.codigo_cliente = titulo.codigo_cliente
  left join korva_fin.representante rep on rep.codigo_representante = titulo.codigo_representante
  left join korva_fin.banco banco on banco.codigo_banco = titulo.codigo_banco
  join korva_fin.especie_cobranca ec on ec.id_especie_cobranca = titulo.id_especie_cobranca
  cross join korva.config_korva c
  left join korva_fin.relacionamento_titulo_receber rt
         on rt.sequencial_titulo_receber = titulo.sequencial_titulo_receber
  left join korva_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida
 where titulo.data_baixa is null
   and titulo.sequencial_titulo_receber in)sql") +
           Selecao(Chave::Titulos) + QStringLiteral("\n order by titulo.sequencial_titulo_receber");
}

// A row when the title carries a commercial-agreement instruction and its
// order has an item with a contractual discount.
bool AcordoComercial(double titulo)
{
    db::Query q;
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4492*/ 1
  FROM KORVA_FIN.INSTRUCAO_TITULO IT
  JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA
 WHERE IT.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber
   AND IC.CAMPO_MODIFICACAO = 'A'
   AND EXISTS (SELECT 1
                 FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R
                 JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO
                 JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                WHERE R.SEQUENCIAL_TITULO_RECEBER = IT.SEQUENCIAL_TITULO_RECEBER
                  AND IP.DESCONTO_CONTRATUAL > 0))sql"));
    q.paramByName(QStringLiteral("sequencial_titulo_receber")).setAsFloat(titulo);
    q.open();
    return !q.isEmpty();
}

const QString kPropriedade = QStringLiteral(R"sql(SELECT /*PRG#4492*/ p.inscricao_produtor, p.endereco, p.cidade, p.cep,
       p.uf, tr.sequencial_titulo_receber
  FROM KORVA_FIN.TITULO_RECEBER tr
  JOIN KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER r ON r.sequencial_titulo_receber = tr.sequencial_titulo_receber
  JOIN KORVA_FIN.VENDA_PDV v ON v.id_venda_pdv = r.id_venda_pdv
  JOIN KORVA_COOP.PROPRIEDADE_RURAL p ON p.id_propriedade_rural = v.id_propriedade_rural
 WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber)sql");

// The title's remarks, in the order they were written.
const QString kObservacao = QStringLiteral(R"sql(SELECT /*PRG#4492*/ id_titulo_receber_observacao,
       sequencial_titulo_receber, observacao1, observacao2, observacao3, observacao4
  FROM KORVA_FIN.TITULO_RECEBER_OBSERVACAO
 WHERE sequencial_titulo_receber = :sequencial_titulo_receber
 ORDER BY id_titulo_receber_observacao)sql");

} // namespace

void impressao_duplicata_tolvereda(TRepasseImpressao** Form)
{
    TRepasseImpressao& f = **Form;
    TRDprint& rd = *f.RDPrintDup;

    if (!f.VerificouCondEspeciais) {
        // A cancelled prompt keeps the proposed value, used as if typed.
        QString resposta = QStringLiteral("5,00%");
        ui::Dialogs::instance().inputQuery(QStringLiteral("Condições Especiais"), QString(), resposta);
        f.CondEspeciais = resposta.trimmed().isEmpty()
                              ? QString()
                              : QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE %S AO MES")
                                    .replace(QStringLiteral("%S"), resposta);
        f.VerificouCondEspeciais = true;
    }

    db::Query& q = *f.Q_Impressao_Duplicata;
    q.close();
    q.clearSql();
    q.setSql(ConsultaDuplicata());
    q.open();
    db::Query& obs = *f.Q_Titulo_Observacao;
    obs.close();
    obs.clearSql();
    obs.setSql(kObservacao);
    db::Query propriedade;
    propriedade.setSql(kPropriedade);

    const auto texto = [&q](const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asString(); };
    const auto valor = [&q](const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asFloat(); };
    // The property's value where it has one, else the duplicate's.
    const auto daPropriedade = [&](const char* coluna, const char* senao) {
        const QString v = propriedade.isEmpty() ? QString()
                                                : propriedade.fieldByName(QString::fromLatin1(coluna)).asString();
        return v.isEmpty() ? texto(senao) : v;
    };

    try {
        for (q.first(); !q.eof(); q.next()) {
            const double titulo = valor("sequencial_titulo_receber");
            rd.Abrir();
            const QString acordo = AcordoComercial(titulo) ? QStringLiteral("REF. ACORDO COMERCIAL") : QString();
            propriedade.close();
            propriedade.paramByName(QStringLiteral("p_sequencial_titulo_receber")).setAsFloat(titulo);
            propriedade.open();

            const QDateTime emissao = q.fieldByName(QStringLiteral("Data_Emissao")).asDateTime();
            PartesDataHora data;
            DecodificaDataHora(data, emissao);
            rd.Imp(7, 56, DataExtenso(emissao));
            rd.Imp(9, 7, MesExtenso(data.Mes).toUpper());
            rd.Imp(9, 22, QStringLiteral("%1").arg(data.Ano, 4, 10, QChar(u'0')));
            rd.ImpF(11, 29, texto("numero_titulo"), kComp17Tolvereda);
            rd.Imp(11, 38, QStringLiteral("R$"));
            rd.Imp(11, 41, PreencheEsquerda(FormatFloat(QStringLiteral(",0.00"), valor("valor")), 10));
            rd.ImpF(11, 53, texto("numero_titulo"), kComp17Tolvereda);
            rd.ImpF(11, 62, Vencimento(q), kComp12Tolvereda);
            if (valor("abatimento") > 0)
                rd.ImpF(13, 36, QStringLiteral("R$ ") + texto("abatimento") + u' ' + acordo, kComp17Tolvereda);
            else if (valor("desconto") > 0) {
                rd.Imp(13, 38, texto("desconto"));
                rd.Imp(13, 60, texto("data_desconto"));
            }
            rd.ImpF(14, 38, f.CondEspeciais, kComp17Tolvereda);
            rd.Imp(14, 40 + int(f.CondEspeciais.size()), QStringLiteral(" "));
            rd.Imp(15, 39, texto("razao_social"));
            rd.Imp(16, 39, daPropriedade("ENDERECO", "ENDERECO"));
            rd.Imp(17, 39, daPropriedade("CIDADE", "descricao"));
            rd.ImpF(17, 66, daPropriedade("CEP", "cep"), kComp17Tolvereda);
            rd.ImpF(17, 77, daPropriedade("UF", "uf") + u' ', kComp17Tolvereda);
            const QString praca = texto("praca_pagamento");
            rd.ImpF(18, 39, praca.left(70), kComp17Tolvereda);
            rd.Imp(18, 39 + int(praca.size()), QString());
            rd.ImpF(19, 39, texto("bairro_cobranca").left(50), kComp17Tolvereda);
            rd.ImpF(20, 39, Documento(texto("CGC"), texto("Tipo_Pessoa")), kComp17Tolvereda);
            rd.ImpF(20, 66, daPropriedade("INSCRICAO_PRODUTOR", "inscricao_estadual"), kComp17Tolvereda);
            const QStringList extenso = ExtensoFormulario(f, valor("valor"));
            for (int i = 0; i < 3; ++i)
                rd.Imp(22 + i, 38, extenso[i]);
            if (!texto("nota_dia_saida").trimmed().isEmpty())
                rd.Imp(31, 29, texto("nota_dia_saida"));
            rd.Imp(32, 29, texto("descricao_especie_cobranca"));
            rd.Imp(33, 29, (QStringLiteral("REPRESENTANTE.: ") + texto("representante")).left(52));

            obs.close();
            obs.paramByName(QStringLiteral("sequencial_titulo_receber")).setAsFloat(titulo);
            obs.open();
            int linha = 13;
            for (obs.first(); !obs.eof(); obs.next(), ++linha) {
                rd.Imp(linha, 2, obs.fieldByName(QStringLiteral("Observacao1")).asString());
                rd.Imp(linha, 5, obs.fieldByName(QStringLiteral("observacao2")).asString());
                rd.Imp(linha, 13, obs.fieldByName(QStringLiteral("observacao3")).asString());
                rd.Imp(linha, 17,
                       PreencheEsquerda(FormatFloat(QStringLiteral("0.00"),
                                                    obs.fieldByName(QStringLiteral("observacao4")).asFloat()),
                                        10));
            }

            // A refused setup leaves the title to be printed again.
            if (rd.Setup())
                MarcaImpressa(titulo);
            rd.Fechar();
        }
    } catch (...) {
        rd.Descartar();
        throw;
    }
}

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_duplicata_tolvereda);
