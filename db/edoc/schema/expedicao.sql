
CREATE INDEX IF NOT EXISTS layout_exp_rec_campos_layout
  ON korva_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, ordem);

CREATE OR REPLACE VIEW korva_ven.v_arquivo_expedicao AS
SELECT C.id_layout_exp_rec_campos, C.id_layout_arquivo_exp_rec, C.campo, C.formato, C.ordem
  FROM korva_ven.layout_exp_rec_campos C;

-- The fields a layout may use, with the title each carries in the file.
CREATE OR REPLACE VIEW korva_ven.v_exp_expedicao_campos_disp AS
SELECT campo::varchar(60) campo, descricao::varchar(100) descricao, permite_edicao::numeric(1) permite_edicao
  FROM (VALUES
    ('TEXTO_FIXO',        'Texto Fixo',          1),
    ('ZEROS',             'Zeros',               1),
    ('CNPJ_EMITENTE',     'CNPJ Emitente',       0),
    ('NUMERO_NOTA',       'Numero Nota',         0),
    ('SERIE',             'Serie',               0),
    ('DATA_EMISSAO',      'Data Emissao',        0),
    ('HORA_SAIDA',        'Hora Saida',          0),
    ('CHAVE_ACESSO',      'Chave Acesso',        0),
    ('CNPJ_DESTINATARIO', 'CNPJ Destinatario',   0),
    ('RAZAO_SOCIAL',      'Razao Social',        0),
    ('NUMERO_PEDIDO',     'Pedido',              0),
    ('PLACA_VEICULO',     'Placa',               0),
    ('PESO_BRUTO',        'Peso Bruto',          0),
    ('VALOR_TOTAL',       'Valor Total',         0)
  ) AS C (campo, descricao, permite_edicao);

-- The expedition data, one row per invoice: a column per available field.
-- Weights and values are numbers with decimals; the invoice number an integer;
-- dates and times are texts as the file's rules read them.
CREATE OR REPLACE VIEW korva_ven.v_dados_layout_arquivo_exp_rec AS
SELECT NF.id_nota_fiscal,
       NULL::varchar TEXTO_FIXO,
       NULL::varchar ZEROS,
       regexp_replace(E.cgc, '[^0-9]', '', 'g')::varchar CNPJ_EMITENTE,
       NS.nota_saida::integer NUMERO_NOTA,
       NS.serie::varchar SERIE,
       to_char(NS.data_saida, 'DD/MM/YYYY')::varchar DATA_EMISSAO,
       to_char(NS.data_saida, 'DD/MM/YYYY HH24:MI:SS')::varchar HORA_SAIDA,
       NF.chave_acesso::varchar CHAVE_ACESSO,
       regexp_replace(C.cgc, '[^0-9]', '', 'g')::varchar CNPJ_DESTINATARIO,
       C.razao_social::varchar RAZAO_SOCIAL,
       P.numero_pedido::varchar NUMERO_PEDIDO,
       R.placa_veiculo::varchar PLACA_VEICULO,
       NS.peso_bruto::numeric PESO_BRUTO,
       NS.valor_total::numeric VALOR_TOTAL
  FROM korva_nfe.nota_fiscal NF
  JOIN korva_mat.nota_saida NS ON NS.id_nota_fiscal = NF.id_nota_fiscal
  LEFT JOIN korva_fis.empresa E ON E.codigo_empresa = NS.codigo_empresa
  LEFT JOIN korva_fin.cliente C ON C.codigo_cliente = NS.codigo_cliente
  LEFT JOIN korva_ven.pedido P ON P.sequencial_pedido = NS.sequencial_pedido
  LEFT JOIN korva_ven.romaneio R ON R.sequencial_romaneio = NS.sequencial_romaneio;

-- A notification's attachment is read by the sender with its notification.
CREATE INDEX IF NOT EXISTS nota_saida_romaneio_nota ON korva_mat.nota_saida (sequencial_romaneio, nota_saida);

