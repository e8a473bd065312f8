-- The agribusiness company prints its boletos on the page printer: its
-- printed invoices of load list 1075 have their boleto titles at Bradesco,
-- on an account of its own, so that "&Boleto" of 1075's invoiced documents
-- shows "Impressão a Laser" (1030's plant keeps the dot-matrix forms).
INSERT INTO korva_fin.parametros (codigo_empresa, imprime_boleto_laser) VALUES (2, 1);
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito, nome,
                                      codigo_empresa, codigo_cedente, digito_cedente, numero_boleto,
                                      nosso_numero_ini, nosso_numero_fim, flag_mensagem, quantidade_resta_msg)
VALUES (2, 1, '0054321', '0', 'Cobrança Bradesco Agro', 2, '0054321', '0', 0, 1, 99999, 0, 0);
INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado)
VALUES (1, 2, 1);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
                                      id_especie_cobranca, codigo_banco, sequencial_conta_corrente, numero_titulo,
                                      data_emissao, data_vencimento, valor, valor_icmsst_antecipado,
                                      sequencial_especie_titulo, codigo_empenho, origem)
SELECT 97000 + n.sequencial_nota_saida, n.codigo_empresa, n.codigo_empresa, n.codigo_cliente, p.id_especie_cobranca,
       237, 2, concat(n.numero_nota, '-1'), n.data_emissao, n.data_emissao + interval '28 days', n.valor_total, 0, 1, 1,
       'F'
  FROM korva_mat.nota_saida n
  JOIN korva_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido
 WHERE n.sequencial_romaneio = 1075 AND n.situacao = 'I';
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_pedido, sequencial_nota_saida, titulo_adiantamento)
SELECT 97000 + n.sequencial_nota_saida, 97000 + n.sequencial_nota_saida, n.sequencial_pedido, n.sequencial_nota_saida, 0
  FROM korva_mat.nota_saida n
 WHERE n.sequencial_romaneio = 1075 AND n.situacao = 'I';
