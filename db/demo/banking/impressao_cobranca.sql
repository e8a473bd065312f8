-- Boletos and duplicates of the invoiced-documents list: the plant collects
-- its boleto titles at Bradesco (237), whose dot-matrix layout the bank
-- names; the account's boletos are approved for the page printer too. The
-- duplicates print in a configured layout.
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome)
VALUES (1, 237, '1234', '5', 'Agência Centro');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito, nome,
                                      codigo_empresa, codigo_cedente, digito_cedente, numero_boleto,
                                      nosso_numero_ini, nosso_numero_fim, flag_mensagem, quantidade_resta_msg)
VALUES (1, 1, '0012345', '6', 'Cobrança Bradesco', 1, '0012345', '6', 0, 1, 99999, 0, 0);
UPDATE korva_fin.banco
   SET sequencial_conta_corrente = 1, tipo_numeracao_boleto = 'C', numero_boleto = 0,
       procedure_imprime_boleto = 'ex_imprime_boletos_nota_saida_bradesco'
 WHERE codigo_banco = 237;
INSERT INTO korva_fin.carteira (codigo_banco, codigo_carteira, carteira_impressao, especie_boleto)
VALUES (237, '09', '09', 'DM');
UPDATE korva_fin.especie_cobranca SET codigo_banco = 237, codigo_carteira = '09' WHERE id_especie_cobranca = 1;
INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado)
VALUES (1, 1, 1);

UPDATE korva.config_korva SET imprime_duplicata = 'ex_impressao_duplicata_dusmera';

-- The invoices of load lists 1030 and 1008 are of the sales category, so
-- that their invoiced-documents lists show them.
UPDATE korva_mat.nota_saida SET sequencial_categoria_pedido = 1
 WHERE sequencial_romaneio IN (1008, 1030) AND sequencial_categoria_pedido IS NULL;
UPDATE korva_ven.pedido SET sequencial_categoria_pedido = 1
 WHERE sequencial_romaneio = 1030 AND sequencial_categoria_pedido IS NULL;
-- The authorised invoices of the day's invoiced load list 1030 have their
-- boleto title, due in 28 days, at the species' bank.
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
                                      id_especie_cobranca, codigo_banco, numero_titulo, data_emissao,
                                      data_vencimento, valor, valor_icmsst_antecipado, sequencial_especie_titulo,
                                      codigo_empenho, origem)
SELECT 90000 + n.sequencial_nota_saida, n.codigo_empresa, n.codigo_empresa, n.codigo_cliente, p.id_especie_cobranca,
       237, concat(n.numero_nota, '-1'), n.data_emissao, n.data_emissao + interval '28 days', p.valor_total, 0, 1, 1, 'F'
  FROM korva_mat.nota_saida n
  JOIN korva_nfe.nota_fiscal f ON f.id_nota_fiscal = n.id_nota_fiscal
  JOIN korva_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido
 WHERE n.sequencial_romaneio = 1030 AND f.situacao = 'A';
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_pedido, sequencial_nota_saida, titulo_adiantamento)
SELECT 90000 + n.sequencial_nota_saida, 90000 + n.sequencial_nota_saida, n.sequencial_pedido, n.sequencial_nota_saida, 0
  FROM korva_mat.nota_saida n
  JOIN korva_nfe.nota_fiscal f ON f.id_nota_fiscal = n.id_nota_fiscal
 WHERE n.sequencial_romaneio = 1030 AND f.situacao = 'A';
