#include "NFCe.h"

#include "db/Field.h"
#include "edoc/U_eDoc_Tx2.h"
#include "support/Golden.h"
#include "ui/Abort.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

// The tx2 text with this day's dates and the coupon's key as tokens.
QString semDataNFCe(QStringList linhas, const QString& chave)
{
    const QString dia = test::NFCeTest::emissao().toString(u"yyyy-MM-dd"_s);
    for (QString& l : linhas) {
        l.replace(chave, u"<CHAVE>"_s);
        if (l.contains(dia))
            l = l.left(l.indexOf(u'=') + 1) + u"<DATA>"_s;
    }
    return textoTx2(linhas);
}

class NFCeConteudoTest : public test::NFCeTest {
protected:
    QStringList conteudo(double id, TTipoEnvioNFCe tipo)
    {
        configura();
        m_centro->lblAmbiente->setText(u"Produção"_s);
        TNFCe n;
        n.id_NFCe = id;
        n.TipoEnvio = tipo;
        m_centro->gerarConteudoNFCe(n, m_fita.get());
        return n.NFCe;
    }
    static bool tem(const QStringList& l, const QString& linha) { return l.contains(linha); }
    static bool comeca(const QStringList& l, const QString& inicio)
    {
        return std::any_of(l.begin(), l.end(), [&](const QString& x) { return x.startsWith(inicio, Qt::CaseInsensitive); });
    }
};

// The identified coupon with a rural property, CST 000 and 060, a TEF card
// and cash with change, as NFC-e and as NF-e 4.00.
TEST_F(NFCeConteudoTest, IdentifiedCouponAsNFCeAndAsNFeMatchTheReviewedTexts)
{
    const double id = cupomIdentificado(1);
    const QString chave = chaveCupom(1);
    test::expectGoldenIn(test::sourceDir() + u"/tests/edoc/golden"_s, u"nfce_tx2.txt"_s,
                         semDataNFCe(conteudo(id, teNFCE), chave).toUtf8());
    exec(u"UPDATE korva_pdv.cupom SET tipo_nota = 'NFE', codigo_modelo_documento = '55' WHERE id_cupom = %1"_s.arg(id));
    test::expectGoldenIn(test::sourceDir() + u"/tests/edoc/golden"_s, u"nfce_como_nfe_tx2.txt"_s,
                         semDataNFCe(conteudo(id, TeNFE), chave).toUtf8());
}

} // namespace
} // namespace korva
