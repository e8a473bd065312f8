#pragma once

#include "layouts/NotaAvulsa.h"
#include "layouts/RespostaSetup.h"
#include "print/PreviewWindow.h"
#include "support/ScriptedDialogs.h"
#include "ui/Abort.h"

#include <QDialog>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace korva::test {

// The manual-invoice exports the one-page forms and Tesvar share.
inline const QString kAvulsaTesvar = QStringLiteral("ex_impressao_nota_avulsa_tesvar");
inline const QString kAvulsaDelvoSunta = QStringLiteral("ex_impressao_nota_avulsa_delvosunta");
inline const QString kAvulsaVurta = QStringLiteral("ex_ImpressaoNotaAvulsaVurta");
inline const QString kAvulsaPervuna = QStringLiteral("ex_impressao_nota_avulsa_pervuna");
// The continued forms' carry and brought-forward lines; the CIF line of 7,25.
inline QString Transportar(const char* total) { return QStringLiteral("A TRANSPORTAR....           ") + QLatin1String(total); }
inline QString Transporte(const char* total) { return QStringLiteral("DE TRANSPORTE....           ") + QLatin1String(total); }
inline const QString kAvulsaCif =
    QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 7,25");

// The manual invoices of the fixed-area forms: companies 1, 2, 4, 5, 6 and
// 15 (each with a SIF and a counter at 900 beside company 1's 4566), nine
// fiscal classifications A..I, products 101 to 120 of ICMS group 1 with
// them in turn, whose CST 000 sales to the south-east carry observations.
class AreaFixaTest : public NotaAvulsaTest {
protected:
    void SetUp() override
    {
        NotaAvulsaTest::SetUp();
        for (int c : {1, 2, 4, 5, 6, 15}) {
            linha("korva_fis.empresa", {{"codigo_empresa", c},
                                        {"razao_social", QStringLiteral("FRIGORIFICO QUENVAR UNIDADE %1").arg(c)},
                                        {"sif", QString::number(1000 + c)}});
            if (c != 1)
                linha("korva_mat.nota_saida_sequencia", {{"codigo_empresa", c}, {"sequencia_nota", 900}});
        }
        for (int k = 1; k <= 9; ++k)
            linha("korva_fis.classificacao_fiscal", {{"id_classificacao_fiscal", k},
                                                     {"codigo_classificacao", QString(QChar(u'A' + k - 1))},
                                                     {"codigo_ncm", QStringLiteral("0201100%1").arg(k)}});
        linha("korva_ven.grupo_icms", {{"sequencial_grupo_icms", 1}, {"codigo_grupo_icms", "CARNES"}});
        for (int k = 1; k <= 20; ++k)
            linha("korva_ven.produto", {{"sequencial_produto", k},
                                        {"codigo_produto", QString::number(100 + k)},
                                        {"sequencial_grupo_icms", 1},
                                        {"id_classificacao_fiscal", (k - 1) % 9 + 1}});
    }

    // ICMS observations of the group's sales: the texts given.
    void observacoes(const QStringList& textos)
    {
        for (qsizetype k = 0; k < textos.size(); ++k)
            linha("korva_ven.item_grupo_icms", {{"id_item_grupo_icms", k + 1},
                                                {"sequencial_grupo_icms", 1},
                                                {"sequencial_categoria_pedido", 150},
                                                {"destino", "SE"},
                                                {"codigo_situacao_tributaria", "000"},
                                                {"observacao", textos[k]}});
    }

    // Invoice chave of company empresa with n items, its number 123 on from
    // key 800 and one title "123-2".
    void notaDa(double chave, double empresa, int n)
    {
        nota(chave, n);
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET codigo_empresa = %1, nota_saida = sequencial_nota_saida - 677 "
                            "WHERE sequencial_nota_saida = %2")
                 .arg(empresa)
                 .arg(chave));
    }

    // Titles 2..n of the invoice, "123-(k+1)"; title k due in month k from April, its value 1.000 + k.
    void titulos(double chave, int n)
    {
        for (int k = 2; k <= n; ++k)
            titulo(chave, k, QStringLiteral("123-%1").arg(k + 1));
        exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET valor = 1000 + sequencial_titulo_receber % 100, "
                            "data_vencimento = date '2026-03-10' + (sequencial_titulo_receber % 100) * interval '1 month'"));
    }

    void limpa()
    {
        exec(QStringLiteral("DELETE FROM korva_mat.item_nota_servico; DELETE FROM korva_fin.relacionamento_titulo_receber; "
                            "DELETE FROM korva_fin.titulo_receber; DELETE FROM korva_fis.tributacao_saida; "
                            "DELETE FROM korva_mat.nota_saida; DELETE FROM korva_ven.item_grupo_icms"));
    }

    // The host's call with the text printer's set-up answered (and a preview
    // shown, when asked in it); the limit's message when recusa. Answers
    // whether the run ended in the silent abort.
    bool roda(const QString& exportacao, bool recusa = false, bool confirma = true, bool preview = false)
    {
        ScriptedDialogs dialogs;
        dialogs.expectModal(respostaSetup(confirma, preview));
        if (recusa)
            dialogs.expectMessage(QStringLiteral("A nota possui mais itens que o permitido!"), ui::Ok,
                                  ui::MsgType::Information);
        if (confirma && preview)
            dialogs.expectModal([](QWidget* w) {
                auto* p = qobject_cast<print::PreviewWindow*>(w);
                EXPECT_NE(p, nullptr);
                return int(QDialog::Accepted);
            });
        return rodaCom(dialogs, exportacao);
    }

    // The host's call with the dialogs scripted; answers whether the run
    // ended in the silent abort.
    bool rodaCom(ScriptedDialogs& dialogs, const QString& exportacao)
    {
        sink.jobs.clear();
        bool abortou = false;
        try {
            imprime(exportacao);
        } catch (const ui::SilentAbort&) {
            abortou = true;
        }
        dialogs.verify();
        return abortou;
    }

    // The text at a place of a page ("" for nothing, "<no page>" past the last).
    QString em(int pagina, int linha, int coluna)
    {
        if (sink.jobs.isEmpty() || pagina > int(sink.jobs[0].job.pages.size()))
            return QStringLiteral("<no page>");
        const auto textos = TextosDaPagina(sink.jobs[0].job, pagina);
        const auto it = textos.find({linha, coluna});
        return it == textos.end() ? QString() : it->second;
    }

public:
    // (page, row, column, text): "" for nothing there.
    using Textos = std::vector<std::tuple<int, int, int, QString>>;

protected:
    void confere(const Textos& textos)
    {
        ASSERT_EQ(sink.jobs.size(), 1);
        for (const auto& [pagina, linha, coluna, texto] : textos) {
            const auto impressos = TextosDaPagina(sink.jobs[0].job, pagina);
            const auto it = impressos.find({linha, coluna});
            EXPECT_EQ(it == impressos.end() ? QString() : it->second, texto)
                << "page " << pagina << " r" << linha << " c" << coluna;
        }
    }

    int paginas() const { return sink.jobs.isEmpty() ? -1 : int(sink.jobs[0].job.pages.size()); }
};

} // namespace korva::test
