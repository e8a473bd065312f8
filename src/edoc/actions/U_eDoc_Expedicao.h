#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace korva {

namespace db {
class Query;
}
class TF_eDoc;

// One field of an expedition layout, in the layout's order.
struct CampoExpedicao {
    QString campo;     // the data view's column
    QString descricao; // its title in the file
    QString formato;
};

// The customers' expedition files and the carriers' e-mails of a load
// list's send or e-mail re-send, queued in the notification table.
class ExpedicaoCentro {
public:
    explicit ExpedicaoCentro(TF_eDoc& centro) : m_centro(centro) {}

    // The ticked NF-e: ID_ENTIDADE_DEST, ID_NOTA_FISCAL, NOME_DEST,
    // CODIGO_EMPRESA, NUMERO_DOCUMENTO.
    void enviarArquivosExpedicao(db::Query& selecao);
    void gerarArquivoExpedicao(const QList<CampoExpedicao>& campos, const QString& numero_documento,
                               double codigo_empresa, const QString& nome_dest, double id_layout,
                               double id_nota_fiscal, double id_entidade_dest);
    static QString retornaFormatoLayout(double id_layout);
    void notificarArquivoExpedicao(const QString& caminho, const QString& email, double codigo_empresa,
                                   const QString& numero_documento, const QString& id_nota_fiscal);
    void EnviarEmailTransportadora(db::Query& selecao);

    // The file's bytes (Windows-1252, CR LF) of the data query's rows in a
    // layout of type tipo; campoAtual names the field being written when it fails.
    static QByteArray conteudoArquivo(db::Query& dados, const QString& tipo, const QList<CampoExpedicao>& campos,
                                      QString& campoAtual);
    // The data query's text for the layout's fields; a field that is no
    // plain column name is refused.
    static QString sqlDados(const QList<CampoExpedicao>& campos);
    static QString extensao(const QString& tipo);

    static QString formatarNumeroExpedicao(const QString& formato, double valor, bool nulo);
    static QString formatarHoraExpedicao(const QString& valor, const QString& formato);
    static QString formatarTextoExpedicao(const QString& formato, const QString& valor);

    int FcontrolaExibicaoMSGExpedicao = 0;
    bool vExisteAutoTexto = false;

private:
    void log(const QString& texto, bool erro);
    TF_eDoc& m_centro;
};

} // namespace korva
