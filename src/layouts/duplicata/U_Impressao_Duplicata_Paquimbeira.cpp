#include "layouts/duplicata/U_Impressao_Duplicata_Paquimbeira.h"

#include "core/RepasseImpressao.h"
#include "core/TabelaExportacoes.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Query.h"
#include "layouts/duplicata/FamiliaDuplicata.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

namespace korva {

using namespace familia_duplicata;

namespace {

constexpr TFontes kComp12Paquimbeira{TFonte::comp12};
constexpr TFontes kComp17Paquimbeira{TFonte::comp17};

// The value of the title's index at its invoice's issue date; a title
// without an index keeps its own value (factor 1).
double FatorIndice(double titulo)
{
    db::Query q;
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4492*/ KORVA_FIN.VALOR_INDICE(t.codigo_indice, n.data_emissao) valor_indice
  FROM KORVA_FIN.TITULO_RECEBER t
  JOIN KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
  JOIN KORVA_VEN.PEDIDO p ON p.sequencial_pedido = r.sequencial_pedido
  JOIN KORVA_MAT.NOTA_SAIDA n ON n.sequencial_pedido = p.sequencial_pedido
  JOIN KORVA_FIN.INDICE i ON i.codigo_indice = t.codigo_indice
 WHERE t.sequencial_titulo_receber = :p_sequencial_titulo_receber)sql"));
    q.paramByName(QStringLiteral("p_sequencial_titulo_receber")).setAsFloat(titulo);
    q.open();
    return q.isEmpty() ? 1.0 : q.fieldByName(QStringLiteral("valor_indice")).asFloat();
}

QString Dois(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); }

} // namespace

void impressao_duplicata_paquimbeira(TRepasseImpressao** Form)
{
    TRepasseImpressao& f = **Form;
    TRDprint& rd = *f.RDPrintDup;
    db::Query& q = *f.Q_Impressao_Duplicata_Paquimbeira;

    q.close();
    q.open();
    if (q.isEmpty()) {
        // Without titles, a load list of marchant orders prints one per
        // installment of the invoices under key 0.
        if (RomaneioMarchant(f)) {
            q.close();
            q.clearSql();
            q.setSql(f.Q_DuplicataSemTitulo->sqlText());
            q.addSql(QStringLiteral("and nf.sequencial_nota_saida in") + Selecao(Chave::NotasFrig) + u' ');
            q.addSql(QStringLiteral("order by nf.nota_saida"));
            q.open();
        }
    }

    const auto texto = [&q](const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asString(); };
    const auto valor = [&q](const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asFloat(); };
    const auto moeda = [](double v, int largura) {
        return PreencheEsquerda(FormatFloat(QStringLiteral(",0.00"), v), largura);
    };

    try {
        for (q.first(); !q.eof(); q.next()) {
            const double fator = FatorIndice(valor("sequencial_titulo_receber"));
            rd.Abrir();
            // The form's own dialog, asked for each duplicate; its answer changes nothing here.
            rd.Setup();
            const QDateTime emissao = q.fieldByName(QStringLiteral("Data_Emissao")).asDateTime();
            PartesDataHora data;
            DecodificaDataHora(data, emissao);
            const double duplicata = valor("valor_duplicata") * fator;
            rd.Imp(7, 39, DataExtenso(emissao));
            rd.Imp(12, 3, QStringLiteral("R$"));
            rd.Imp(12, 5, moeda(valor("valor_nota_saida"), 10));
            rd.Imp(12, 16, texto("nota_saida"));
            rd.Imp(12, 28, QStringLiteral("R$"));
            rd.Imp(12, 30, moeda(duplicata, 10));
            rd.Imp(12, 41, texto("numero_titulo"));
            rd.ImpF(12, 53, Vencimento(q), kComp12Paquimbeira);
            rd.Imp(14, 28, texto("desconto"));
            rd.ImpF(14, 43, QStringLiteral("_"), kComp12Paquimbeira);
            if (!texto("data_desconto").isEmpty())
                rd.Imp(14, 50, texto("data_desconto"));
            else
                rd.ImpF(14, 50, QStringLiteral("_"), kComp12Paquimbeira);
            rd.Imp(18, 27, texto("razao_social"));
            rd.Imp(19, 27, texto("endereco_cobranca"));
            rd.Imp(20, 27, texto("praca_pagamento"));
            rd.ImpF(20, 63, texto("UF_Cobranca") + u' ', kComp17Paquimbeira);
            rd.Imp(21, 27, texto("praca_pagamento"));
            rd.ImpF(21, 63, texto("CEP_Cobranca"), kComp17Paquimbeira);
            rd.ImpF(22, 27, Documento(texto("CGC"), texto("Tipo_Pessoa")), kComp17Paquimbeira);
            rd.ImpF(22, 59, texto("inscricao_estadual"), kComp17Paquimbeira);
            const QStringList extenso = ExtensoFormulario(f, duplicata);
            for (int i = 0; i < 3; ++i)
                rd.Imp(24 + i, 28, extenso[i]);
            rd.Imp(30, 27, moeda(valor("mora_diaria"), 5));
            rd.Imp(32, 23, Dois(data.Dia));
            rd.Imp(32, 29, Dois(data.Mes));
            rd.Imp(32, 35, QStringLiteral("%1").arg(data.Ano, 4, 10, QChar(u'0')));
            rd.Fechar();
        }
    } catch (...) {
        rd.Descartar();
        throw;
    }
}

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_duplicata_paquimbeira);
