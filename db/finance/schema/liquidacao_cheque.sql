-- ---- Settlement by post-dated cheque ----
-- A cheque as the cheque dialog records it: drawee bank, agency and account,
-- the CMC-7 line, the account it will be deposited into and the species.
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_cheque_pre;
-- Keys to korva_fin.tipo_baixa, made after korva_fin.cheque_pre.
ALTER TABLE korva_fin.cheque_pre
  ADD FOREIGN KEY (codigo_tipo_baixa) REFERENCES korva_fin.tipo_baixa;
CREATE INDEX IF NOT EXISTS cheque_pre_data ON korva_fin.cheque_pre (date_trunc('day', data), sequencial_cheque_pre);

CREATE INDEX IF NOT EXISTS link_recebimento_cheque_cheque ON korva_fin.link_recebimento_cheque (sequencial_cheque_pre);

-- The cheque list of the settlement: the cheque with the names it shows.
CREATE VIEW korva_fin.v_cheque_pre AS
SELECT c.sequencial_cheque_pre, c.codigo_empresa, c.codigo_empresa_local, c.tipo_pessoa, c.codigo_banco,
       b.nome AS banco, c.codigo_agencia, c.sequencial_agencia, c.numero_conta, c.numero_cheque, c.valor,
       c.vencimento_original, c.vencimento, c.portador, e.codigo_especie, e.descricao AS descricao_especie,
       c.sequencial_especie_titulo, c.codigo_cliente, cl.razao_social AS cliente, c.codigo_empenho,
       em.descricao AS empenho, c.numero_cobranca,
       -- wide enough for a line typed with its separators, cut to its 30 digits before post
       c.codigo_barra::varchar(60) AS codigo_barra, c.sequencial_conta_corrente, c.data,
       c.codigo_representante, c.data_baixa, c.sequencial_cobranca, c.codigo_tipo_baixa, c.cpf, c.data_devolucao,
       c.acrescimo, c.desconto
  FROM korva_fin.cheque_pre c
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = c.codigo_banco
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = c.sequencial_especie_titulo
  LEFT JOIN korva_fin.cliente cl ON cl.codigo_cliente = c.codigo_cliente
  LEFT JOIN korva_ger.empenho em ON em.codigo_empenho = c.codigo_empenho;

